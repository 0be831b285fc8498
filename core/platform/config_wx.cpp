// The settings service over wx's configuration object (a file in the per-user config folder).

#include <wx/config.h>

#include "platform/config.h"

namespace plt {

namespace {

// The leading slash makes the path absolute, so the configuration object's current path does not
// matter: section "A" and key "B" give "/A/B".
wxString Cesta(const std::string& section, const std::string& key) {
  return "/" + wxString::FromUTF8(section.c_str()) + "/" + wxString::FromUTF8(key.c_str());
}

class WxConfig : public Config {
 public:
  int ReadInt(const std::string& section, const std::string& key, int def) override {
    // The configuration object is fetched on every call and not kept, so a replaced one is picked
    // up at once; with none, reads give the default and writes do nothing.
    wxConfigBase* c = wxConfigBase::Get();
    long v = def;
    if (c) c->Read(Cesta(section, key), &v, static_cast<long>(def));
    return static_cast<int>(v);
  }
  void WriteInt(const std::string& section, const std::string& key, int value) override {
    if (wxConfigBase* c = wxConfigBase::Get()) c->Write(Cesta(section, key), static_cast<long>(value));
  }
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& def) override {
    wxConfigBase* c = wxConfigBase::Get();
    wxString v;
    if (!c || !c->Read(Cesta(section, key), &v)) return def;
    return std::string(v.utf8_str());
  }
  void WriteString(const std::string& section, const std::string& key,
                   const std::string& value) override {
    if (wxConfigBase* c = wxConfigBase::Get()) c->Write(Cesta(section, key), wxString::FromUTF8(value.c_str()));
  }
  void Remove(const std::string& section, const std::string& key) override {
    // With false, a group stays even when its last entry goes.
    if (wxConfigBase* c = wxConfigBase::Get()) c->DeleteEntry(Cesta(section, key), false);
  }
  void Flush() override {
    if (wxConfigBase* c = wxConfigBase::Get()) c->Flush();
  }
};

}  // namespace

// SetConfig keeps only the pointer, so the object is static; calling this again installs the same
// one.
void InstallWxConfig() {
  static WxConfig config;
  SetConfig(&config);
}

}  // namespace plt
