# Everything comes from the system; packages.txt lists the Debian packages.

find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
find_library(UNIBREAK unibreak REQUIRED)
pkg_check_modules(Vorbis REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2 egl)
# Optional: under X the window asks the display for its true size, which SDL does not always know.
pkg_check_modules(X11 IMPORTED_TARGET x11)
