// Where the camera's photos go. On a desktop (and headless) into the pictures folder's
// Wardrobe folder (PicturesFolder.h), as wardrobe-YYYYMMDD-HHMMSS.png in local time, with -2,
// -3, ... when that name is taken: a photo never replaces another. The folder is made when
// missing, and the file is written whole or not at all (WholeFile.h). In a browser the PNG is
// handed to the page (web/photo.js): the share sheet where the browser shares files (phones),
// a download of that name otherwise. A photo that cannot be kept is one log line naming the
// folder and the reason; the game goes on.
#pragma once

#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class PhotoAlbum {
  public:
    virtual ~PhotoAlbum() = default;

    // Keeps the PNG bytes of a photo taken at `when`; false (and one error line) when it could
    // not be kept.
    virtual bool keep(const std::string& png, std::time_t when) = 0;
};

// Photos as files in FOLDER/Wardrobe (FOLDER none: there is no pictures folder, no home).
class FolderAlbum : public PhotoAlbum {
  public:
    explicit FolderAlbum(std::optional<std::filesystem::path> pictures);

    bool keep(const std::string& png, std::time_t when) override;

    // What saving a photo came to: the file it went to, or (none) the line that says why not.
    struct Saved {
        std::filesystem::path file;
        std::string error;
    };

    // Saves the PNG bytes as keep() does, but writes nothing to the log and remembers nothing,
    // so that it may run on another thread (one at a time); report() then does the rest.
    Saved save(const std::string& png, std::time_t when) const;

    // Writes what a save came to to the log and remembers its file; true when it was kept.
    bool report(const Saved& saved);

    // The folder the photos go into ("" when there is none).
    const std::filesystem::path& folder() const { return folder_; }

    // The file the last photo kept was written to.
    const std::filesystem::path& lastFile() const { return lastFile_; }

  private:
    std::filesystem::path folder_;
    std::filesystem::path lastFile_;
};

// The album of this build: the browser's in a browser, else the pictures folder of the
// environment.
std::unique_ptr<PhotoAlbum> systemPhotoAlbum();

} // namespace engine
