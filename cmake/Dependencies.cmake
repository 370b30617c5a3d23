# Everything here is a Debian package named in packages.txt.
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
# Asio and Beast, which carry the server's HTTP: headers only.
find_package(Boost 1.74 REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(DEVICES REQUIRED IMPORTED_TARGET sdl2 glesv2 freetype2 librsvg-2.0 cairo libcurl stb)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(TOML REQUIRED IMPORTED_TARGET tomlplusplus)

find_file(TEXT_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts PATH_SUFFIXES opentype/dosis OTF REQUIRED)
find_file(HORROR_FONT LeagueSpartan-Black.otf PATHS /usr/share/fonts PATH_SUFFIXES opentype/league-spartan OTF REQUIRED)
