// The settings service and its in-memory form.

#include "platform/config.h"

#include "platform/numbers.h"

namespace plt {

// The default covers only an absent key: a stored text goes through AtofC whatever it holds.
int MemoryConfig::ReadInt(const std::string& section, const std::string& key, int def) {
  auto it = values_.find({section, key});
  if (it == values_.end()) return def;
  return static_cast<int>(AtofC(it->second));
}

// Integers are kept as decimal text in the same map as strings, so ReadString after WriteInt of 5
// gives "5".
void MemoryConfig::WriteInt(const std::string& section, const std::string& key, int value) {
  values_[{section, key}] = Format("%d", value);
}

std::string MemoryConfig::ReadString(const std::string& section, const std::string& key,
                                     const std::string& def) {
  auto it = values_.find({section, key});
  return it == values_.end() ? def : it->second;
}

void MemoryConfig::WriteString(const std::string& section, const std::string& key,
                               const std::string& value) {
  values_[{section, key}] = value;
}

void MemoryConfig::Remove(const std::string& section, const std::string& key) {
  values_.erase({section, key});
}

namespace {
Config* g_config = nullptr;
}

// The memory service is built on first use and lives on while another is installed, so its values
// are back after SetConfig(nullptr). A reference taken earlier does not follow a later SetConfig.
Config& GetConfig() {
  static MemoryConfig memory;
  return g_config ? *g_config : memory;
}

void SetConfig(Config* config) { g_config = config; }

}  // namespace plt
