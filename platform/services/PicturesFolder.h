// The desktop's pictures folder, as the XDG user-dirs rules name it: XDG_PICTURES_DIR in
// ${XDG_CONFIG_HOME:-$HOME/.config}/user-dirs.dirs, with $HOME expanded, else $HOME/Pictures.
// The file is the user's, read as outside input: only an absolute path (or one from $HOME) is
// taken, a relative one is ignored as the rules say, and a value with control characters is no
// path at all.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The folder XDG_PICTURES_DIR names in the text of a user-dirs.dirs file ("$HOME/Bilder",
// "/srv/pictures"), $HOME expanded to `home`; none when the text does not name one or names a
// relative path. The last line that sets it counts, as when a shell reads the file.
std::optional<std::filesystem::path> picturesDirIn(std::string_view userDirs,
                                                   const std::filesystem::path& home);

// The pictures folder for a home folder and an XDG_CONFIG_HOME (null or "": unset; a relative
// one is ignored); none without a home folder.
std::optional<std::filesystem::path> picturesFolder(const char* home, const char* configHome);

// The pictures folder of this process's environment (HOME, XDG_CONFIG_HOME).
std::optional<std::filesystem::path> picturesFolder();

} // namespace engine
