#pragma once
// The per-user settings of the program (values by section and key, as the old registry kept
// them). The core reads and writes them through this service; the program keeps them in a file
// of the per-user config folder, tests in memory.

#include <map>
#include <string>
#include <utility>

namespace plt {

class Config {
 public:
  virtual ~Config() = default;
  virtual int ReadInt(const std::string& section, const std::string& key, int def) = 0;
  virtual void WriteInt(const std::string& section, const std::string& key, int value) = 0;
  virtual std::string ReadString(const std::string& section, const std::string& key,
                                 const std::string& def) = 0;
  virtual void WriteString(const std::string& section, const std::string& key,
                           const std::string& value) = 0;
  // Removes a value; nothing when there is none.
  virtual void Remove(const std::string& section, const std::string& key) = 0;
  // Puts what was written where it lasts.
  virtual void Flush() {}
};

// Values kept in memory: the service until the program installs its own, and the tests'.
class MemoryConfig : public Config {
 public:
  int ReadInt(const std::string& section, const std::string& key, int def) override;
  void WriteInt(const std::string& section, const std::string& key, int value) override;
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& def) override;
  void WriteString(const std::string& section, const std::string& key,
                   const std::string& value) override;
  void Remove(const std::string& section, const std::string& key) override;

 private:
  std::map<std::pair<std::string, std::string>, std::string> values_;
};

// The service in force (a process-wide memory one until another is installed).
Config& GetConfig();
// Installs a service (not owned); nullptr goes back to the memory one.
void SetConfig(Config* config);
// Makes the program's configuration file the service (defined in the wx library): the file of
// the per-user config folder that wx's own configuration object also uses.
void InstallWxConfig();

}  // namespace plt
