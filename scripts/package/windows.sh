# Shared by the checks of the Windows packages (check-zip.sh, check-msi.sh), which source it
# after common.sh: the build, the files every Windows package holds, and the hardening of the
# program in them.
"$root/scripts/install-deps.sh" windows packaging
make_package windows
version=$(version_of windows)
packages="$root/build/windows/packages"
# The ZIP, and the installer made with its files.
zip="$packages/coordinates-${version}-win64.zip"
msi="$packages/coordinates-${version}-win64.msi"
# The four files of the ZIP's folder and of the installed program's.
shipped_files=$(printf '%s\n' LICENSE.txt NOTICES.txt README.txt coordinates.exe)

# ASLR, high-entropy ASLR and DEP, as objdump reads them from the executable's header, and
# nothing imported but Windows' own DLLs (ADVAPI32 for the stack protector's random guard).
check_windows_exe() {
  local exe=$1 flags dlls
  flags=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n '/^DllCharacteristics/,/^SizeOfStackReserve/p' |
    grep -v '^SizeOfStackReserve')
  printf '%s\n' "objdump -p $exe:" "$flags"
  for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
    grep -qw "$flag" <<<"$flags" || fail "$exe lacks $flag"
  done
  dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | sort -f)
  [[ -n "$dlls" ]] || fail "no imports read from $exe"
  while read -r dll; do
    case "${dll,,}" in
      advapi32.dll | kernel32.dll | user32.dll | gdi32.dll | comctl32.dll | msvcrt.dll) ;;
      *) fail "$exe imports $dll, which Windows does not bring" ;;
    esac
  done <<<"$dlls"
  # The executable is stripped; GCC's stack protector (libssp, linked in) shows by its message.
  grep -qaF '*** stack smashing detected ***' "$exe" || fail "$exe has no stack protector"
}
