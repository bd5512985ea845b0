#pragma once
// Version of the project file format and the host.
inline constexpr int kProjectFileVersion = 3;
