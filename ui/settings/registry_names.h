// Every key and value name the program keeps under its application key (Software, Tavren, Kovi
// below HKEY_CURRENT_USER; see profile.h), in one place. The Japanese names are the program's own
// and are stored as they are (UTF-8 in the settings file).
#pragma once

namespace RegistryNames {

// "Main Window"\"Placement": the main frame's window placement.
inline constexpr const char* mainWindowKey = "Main Window";
inline constexpr const char* placementKey = "Placement";
inline constexpr const char* showCommandValue = "表示状態";     // integer, showCmd
inline constexpr const char* flagsValue = "ﾌﾗｸﾞ";               // integer, flags
inline constexpr const char* minPositionValue = "ｱｲｺﾝ位置";     // point, ptMinPosition
inline constexpr const char* maxPositionValue = "最大表示位置"; // point, ptMaxPosition
inline constexpr const char* normalPositionValue = "通常位置";  // rectangle, rcNormalPosition

// "Document": the last text data file name.
inline constexpr const char* documentKey = "Document";
inline constexpr const char* fileNameValue = "File Name"; // string

// "Random Objects": the defaults of the random-objects dialog.
inline constexpr const char* randomObjectsKey = "Random Objects";
inline constexpr const char* numberValue = "Number";        // integer
inline constexpr const char* massValue = "Mass";            // double
inline constexpr const char* positionValue = "Position";    // double
inline constexpr const char* velocityValue = "Velocity";    // double
inline constexpr const char* colorModeValue = "Color Mode"; // integer

// "Integration": set by the user only; how many threads integrate a run (0 or missing: every core).
inline constexpr const char* integrationKey = "Integration";
inline constexpr const char* threadsValue = "Threads"; // integer

// "Viewing": how the document windows show the stereo pair, and the interface language.
inline constexpr const char* viewingKey = "Viewing";
inline constexpr const char* stereoModeValue = "Stereo Mode"; // string: parallel, cross or anaglyph
inline constexpr const char* languageValue = "Language";      // string: ja, en
inline constexpr const char* keepTrailsValue = "Keep Trails"; // dword: 1 keeps the trails
inline constexpr const char* readoutsValue = "Readouts";      // dword: 1 shows the run's readouts

// "Run": how the document windows run.
inline constexpr const char* runKey = "Run";
inline constexpr const char* fastestValue = "Fastest"; // dword: 1 ticks back to back

// "Sounds": set by the user only; read through the framework's profile functions.
inline constexpr const char* soundsSection = "Sounds";
inline constexpr const char* editErrorSound = "Edit Error"; // string: a sound file or sound name

// The sub-key values of a point and of a rectangle.
inline constexpr const char* pointX = "X";
inline constexpr const char* pointY = "Y";
inline constexpr const char* rectLeft = "Left";
inline constexpr const char* rectTop = "Top";
inline constexpr const char* rectRight = "Right";
inline constexpr const char* rectBottom = "Bottom";

} // namespace RegistryNames
