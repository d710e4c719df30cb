# What the packages, the menu entry, the AppStream data, the web page and the manual page say about this
# release and the project, written once. The version itself is project()'s, in CMakeLists.txt.
set(WARDROBE_SUMMARY "Dress-up and make-up game played by touch")
# The game's icon, from which the desktop's PNG icons and the web page's are made.
set(WARDROBE_ICON_SVG ${CMAKE_CURRENT_LIST_DIR}/wardrobe.svg)
set(WARDROBE_HOMEPAGE "https://wardrobe-game.example/")
set(WARDROBE_MAINTAINER "The Wardrobe developers <hello@wardrobe-game.example>")
# The day this version was released (YYYY-MM-DD): the changelog's and AppStream's date.
set(WARDROBE_RELEASE_DATE "2027-01-02")
# What is new in it, in lines short enough for the changelog (joined into one paragraph for
# AppStream).
set(WARDROBE_RELEASE_NOTE_LINES
    "The first release: the title, the how-to cards, the level map,"
    "two make-up levels, six dress-up levels with a show stage each,"
    "and the finale on the runway.")
list(JOIN WARDROBE_RELEASE_NOTE_LINES "\n    " WARDROBE_RELEASE_NOTE_CHANGELOG)
list(JOIN WARDROBE_RELEASE_NOTE_LINES " " WARDROBE_RELEASE_NOTE)

# The changelog wants the date as RFC 5322 gives it (date(1) from coreutils, on every Debian).
execute_process(COMMAND date -u -R -d "${WARDROBE_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE WARDROBE_RELEASE_DATE_RFC5322 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
