# Writes OUTPUT, a C++ source that registers the bytes of INPUT as the resource NAME.
#   cmake -DINPUT=... -DOUTPUT=... -DNAME=... -P EmbedResource.cmake
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){24})" "\\1\n  " bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp" "// Generated from ${INPUT} by web/EmbedResource.cmake.
#include \"web/WebResources.h\"

namespace {
const unsigned char kBytes[] = {
  ${bytes}0};
const web::ResourceRegistration kRegistration(
    \"${NAME}\", std::string_view(reinterpret_cast<const char*>(kBytes), ${size}));
}  // namespace
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
