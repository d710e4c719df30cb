// Linked into the browser build (--js-library): where the camera's photo goes in a browser.
//
// The game hands over the PNG's bytes and its name (wardrobe-YYYYMMDD-HHMMSS.png). Where the
// browser shares files (phones: navigator.canShare accepts the PNG) it goes to the share sheet,
// from which the player puts it in the gallery or sends it; elsewhere it is downloaded under
// that name. A share the player cancels or the browser refuses is the player's choice or the
// browser's, not an error: it is noted on the console as information only.
mergeInto(LibraryManager.library, {
  wardrobe_keep_photo: function (data, size, name) {
    var bytes = HEAPU8.slice(data, data + size);
    var fileName = UTF8ToString(name);
    var blob = new Blob([bytes], { type: 'image/png' });
    function download() {
      var url = URL.createObjectURL(blob);
      var link = document.createElement('a');
      link.href = url;
      link.download = fileName;
      link.style.display = 'none';
      document.body.appendChild(link);
      link.click();
      link.remove();
      // The download has taken the bytes by then; the link's address can go.
      setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
    }
    var file = null;
    try {
      file = new File([blob], fileName, { type: 'image/png' });
    } catch {
      file = null; // a browser without File objects downloads
    }
    if (file && navigator.canShare && navigator.share && navigator.canShare({ files: [file] })) {
      navigator.share({ files: [file] }).then(function () {
        console.log('wardrobe: photo shared');
      }, function (reason) {
        console.log('wardrobe: photo not shared (' + (reason && reason.name) + ')');
      });
    } else {
      download();
    }
  },
});
