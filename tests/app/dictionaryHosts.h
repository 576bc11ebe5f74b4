// The dictionary addresses the web overlay's tests give the app, on a phone
// with a status bar, and the addresses they lead to.
#pragma once

#include <string>

#include "support/harness.h"

namespace dictionary_hosts {

// The path is kept percent-encoded and the address stops at an open query value. Its host must
// match cambridgeDictionaryHost in options().
inline const std::string kCambridgeTw =
    "https://cam.test/zht/%E6%90%9C%E7%B4%A2/"
    "%E8%8B%B1%E8%AA%9E-%E6%BC%A2%E8%AA%9E-%E7%B9%81%E9%AB%94/"
    "direct/?q=";
inline const std::string kCambridgeCn =
    "https://cam.test/zht/%E8%A9%9E%E5%85%B8/"
    "%E8%8B%B1%E8%AA%9E-%E6%BC%A2%E8%AA%9E-%E7%B0%A1%E9%AB%94/"
    "direct/?q=";
inline const std::string kHaiciCn = "https://haici.test/";
// The target language appears twice, in the hl parameter and in the fragment, and the two must
// agree.
inline const std::string kTranslateTw = "https://tr.test/?hl=zh-TW#en/zh-TW/";
inline const std::string kTranslateCn = "https://tr.test/?hl=zh-CN#en/zh-CN/";
inline const std::string kOxford = "https://ox.test/definition/english/";
inline const std::string kYahoo = "https://yahoo.test/search?p=";

inline testing_support::HarnessOptions options() {
    testing_support::HarnessOptions o;
    o.statusBar = 24;
    o.settings = {{"cambridgeDictionaryHost", "https://cam.test"},
                  {"haiciDictionaryHost", "https://haici.test"},
                  {"yahooDictionaryHost", "https://yahoo.test"},
                  {"oxfordDictionaryHost", "https://ox.test"},
                  {"translateHost", "https://tr.test"},
                  {"imageSearchHost", "https://img.test"}};
    return o;
}

}  // namespace dictionary_hosts
