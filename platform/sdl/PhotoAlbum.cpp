#include "platform/sdl/PhotoAlbum.h"

#include "platform/core/Log.h"
#include "platform/core/WholeFile.h"
#include "platform/sdl/Screenshot.h"
#include "platform/services/PicturesFolder.h"

#include <system_error>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// web/photo.js: the share sheet or a download.
extern "C" void wardrobe_keep_photo(const char* png, int size, const char* name);
#endif

namespace engine {

namespace {

// Names taken between choosing one and writing it are skipped this many times.
constexpr int kTriesForAName = 5;

#ifdef __EMSCRIPTEN__
class BrowserAlbum : public PhotoAlbum {
  public:
    bool keep(const std::string& png, std::time_t when) override {
        // Only the name's form is wanted here: the page's file system holds no photos.
        const std::string name = screenshotName("", when).filename().string();
        wardrobe_keep_photo(png.data(), static_cast<int>(png.size()), name.c_str());
        log::info("wardrobe: photo handed to the browser as " + name);
        return true;
    }
};
#endif

} // namespace

FolderAlbum::FolderAlbum(std::optional<std::filesystem::path> pictures) {
    if (pictures) {
        folder_ = *pictures / "Wardrobe";
    }
}

bool FolderAlbum::keep(const std::string& png, std::time_t when) {
    return report(save(png, when));
}

FolderAlbum::Saved FolderAlbum::save(const std::string& png, std::time_t when) const {
    if (folder_.empty()) {
        return {{}, "cannot save the photo: no pictures folder (HOME is not set)"};
    }
    std::error_code made;
    std::filesystem::create_directories(folder_, made);
    if (made) {
        return {{}, "cannot save the photo in " + folder_.string() + ": " + made.message()};
    }
    std::string error;
    for (int i = 0; i < kTriesForAName; ++i) {
        const std::filesystem::path file = screenshotName(folder_, when);
        // Keep: a photo that appeared under this name meanwhile is never written over.
        if (writeWholeFile(file, png, error, ExistingFile::Keep)) {
            return {file, {}};
        }
        if (!std::filesystem::exists(file)) {
            break; // the write itself failed, not the name
        }
    }
    return {{}, "cannot save the photo in " + folder_.string() + ": " + error};
}

bool FolderAlbum::report(const Saved& saved) {
    if (saved.file.empty()) {
        log::error(saved.error);
        return false;
    }
    lastFile_ = saved.file;
    log::info("wardrobe: photo saved to " + saved.file.string());
    return true;
}

std::unique_ptr<PhotoAlbum> systemPhotoAlbum() {
#ifdef __EMSCRIPTEN__
    return std::make_unique<BrowserAlbum>();
#else
    return std::make_unique<FolderAlbum>(picturesFolder());
#endif
}

} // namespace engine
