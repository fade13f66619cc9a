find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui)
find_package(GTest REQUIRED)

pkg_check_modules(LibXml2 REQUIRED IMPORTED_TARGET libxml-2.0)
pkg_check_modules(LibZip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(LibGsf REQUIRED IMPORTED_TARGET libgsf-1)
pkg_check_modules(LibCrypto REQUIRED IMPORTED_TARGET libcrypto)

add_compile_definitions(QT_NO_KEYWORDS)
