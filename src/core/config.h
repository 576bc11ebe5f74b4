// The build configuration: what the platform reads before the app starts.
#pragma once

namespace app::config {

inline constexpr double kContentWidth = 320;
inline constexpr double kContentHeight = 480;
inline constexpr int kFramesPerSecond = 30;
inline constexpr bool kAntialias = true;
inline constexpr const char* kDisplayName = "嵐岳字彙舟";
inline constexpr const char* kVersion = "1.1";
inline constexpr const char* kPackageId = "com.vrelLexiconSail";
inline constexpr const char* kBuildMode = "release";
// Build metadata, fixed by the build (src/CMakeLists.txt).
inline constexpr const char* kBuildNumber = LEXICON_BUILD_NUMBER;

}  // namespace app::config
