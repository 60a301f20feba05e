#!/bin/bash
# Builds the Debian package from a built tree with cpack and checks it as a
# packager would: lintian without errors or warnings, the dependencies (the
# small UNO libraries, never the office), the contents, apt able to install it
# here, and a trial install into a throw-away root whose programs, manual
# pages, menu entry, AppStream metadata and bundled office extension work.
# Usage: check-deb.sh BUILD_DIR WITH_OFFICE_LINK(ON|OFF)
set -uo pipefail
build="$(realpath "$1")"
with_office="${2:-ON}"
work="$(mktemp -d)"
pid=
office_session=
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  [ -n "$office_session" ] && kill -KILL -- "-$office_session" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
# shellcheck source=../support/window-process.sh
. "$(dirname "${BASH_SOURCE[0]}")/../support/window-process.sh"

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  exit 1
fi
deb="$(ls "$work"/out/velmora_*.deb 2>/dev/null | head -n1)"
[ -n "$deb" ] || { echo "cpack made no velmora_*.deb" >&2; cat "$work/cpack.log" >&2; exit 1; }
echo "package: $(basename "$deb")"

# lintian: no errors, no warnings.
lintian "$deb" >"$work/lintian.log" 2>&1
if grep -E '^[EW]: ' "$work/lintian.log"; then
  fail "lintian reports errors or warnings"
fi

# Dependencies from the libraries: the UNO runtime, not LibreOffice itself.
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for package in libqt6widgets6 libqt6svg6 qt6-qpa-plugins libx11-6; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package"
done
if [ "$with_office" = ON ]; then
  for package in libuno-cppu3 libuno-sal3 libuno-cppuhelpergcc3-3 ure; do
    grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package"
  done
fi
if grep -qE '(^|, )libreoffice' <<<"$depends"; then
  fail "Depends pulls LibreOffice itself"
fi

# Contents.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"
for path in /usr/bin/velmora /usr/bin/velmora-convert \
            /usr/share/man/man1/velmora.1.gz /usr/share/man/man1/velmora-convert.1.gz \
            /usr/share/man/ru/man1/velmora.1.gz /usr/share/man/ru/man1/velmora-convert.1.gz \
            /usr/share/applications/example.orlinex.velmora.desktop \
            /usr/share/metainfo/example.orlinex.velmora.metainfo.xml \
            /usr/share/icons/hicolor/scalable/apps/velmora.svg \
            /usr/share/doc/velmora/copyright /usr/share/doc/velmora/changelog.Debian.gz; do
  grep -qx "$path" "$work/contents" || fail "the package lacks $path"
done
if grep -q '^/usr/local' "$work/contents"; then fail "files under /usr/local"; fi
# The office link is a plugin in the program's library folder; the program
# itself starts without the UNO libraries.
if [ "$with_office" = ON ]; then
  grep -qE '^/usr/lib/[^/]+/velmora/velmora-libreoffice\.so$' "$work/contents" ||
    fail "the package lacks the LibreOffice plugin"
fi
extension=/usr/lib/libreoffice/share/extensions/velmora
if [ "$with_office" = ON ]; then
  for file in description.xml META-INF/manifest.xml velmora.components velmora-types.rdb libvelmora-office.so \
              ProtocolHandler.xcu Addons.xcu Accelerators.xcu; do
    grep -qx "$extension/$file" "$work/contents" || fail "the package lacks the bundled extension's $file"
  done
fi

# apt can install it on this system: every dependency resolves, and none
# is the office.
if apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.log" 2>&1; then
  if grep -E '^Inst libreoffice-(core|writer|calc)' "$work/apt.log"; then
    fail "apt would install LibreOffice with the package"
  fi
else
  cat "$work/apt.log" >&2
  fail "apt cannot install the package"
fi

# A trial install into a throw-away root (the package runs no scripts).
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
if ! dpkg --root="$root" --force-depends --force-not-root --log=/dev/null -i "$deb" >"$work/dpkg.log" 2>&1; then
  cat "$work/dpkg.log" >&2
  fail "dpkg cannot install the package"
fi
dpkg --root="$root" -s velmora 2>/dev/null | grep -q '^Status: install ok installed' || fail "dpkg does not list it as installed"

[ "$("$root/usr/bin/velmora-convert" 1234,5)" = "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)" ] ||
  fail "the installed velmora-convert does not convert"
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/velmora" --version)" = "velmora 1.6" ] ||
  fail "the installed velmora does not answer --version"
if readelf -d "$root/usr/bin/velmora" | grep -q 'NEEDED.*libuno_'; then
  fail "the installed velmora loads the UNO libraries at start"
fi

# The manual pages, where man looks: the default section and Russian.
# The office extension: its component needs the UNO runtime and the C++
# run time alone, and an office given the installed folder as its bundled
# extensions has the function in a new profile, and the command.
if [ "$with_office" = ON ]; then
  component="$root$extension/libvelmora-office.so"
  needed="$(readelf -d "$component" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')"
  echo "the component needs:" $needed
  for library in $needed; do
    case "$library" in
      libuno_*.so.3 | libstdc++.so.6 | libm.so.6 | libgcc_s.so.1 | libc.so.6) ;;
      *) fail "the extension's component needs $library" ;;
    esac
  done
  tests="$build/bin/velmora_test_office_extension"
  probe="$build/bin/velmora-test-office-probe"
  if [ -x "$tests" ] && [ -x "$probe" ]; then
    office_pipe="velmora-test-deb-$$"
    mkdir "$work/office" "$work/office/home"
    HOME="$work/office/home" setsid env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME /usr/lib/libreoffice/program/soffice \
      --headless --invisible --norestore --nologo --nodefault "-env:UserInstallation=file://$work/office/profile" \
      "-env:BUNDLED_EXTENSIONS=file://$root/usr/lib/libreoffice/share/extensions" "--accept=pipe,name=$office_pipe;urp;" \
      </dev/null >"$work/office/office.log" 2>&1 &
    office_session=$!
    if "$probe" "$office_pipe" 60; then
      VELMORA_TEST_OFFICE_PIPE="$office_pipe" "$tests" \
        --gtest_filter='AmountInWordsDescription.*:Cases/AmountInWordsInCalc.*/number:Selections/AmountCommandInWriter.*/amount' \
        >"$work/office/tests.log" 2>&1 || { cat "$work/office/tests.log" >&2; fail "a new profile lacks the bundled extension"; }
    else
      cat "$work/office/office.log" >&2
      fail "the office with the bundled extension did not answer"
    fi
    kill -TERM -- "-$office_session" 2>/dev/null
    for _ in $(seq 100); do
      kill -0 -- "-$office_session" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL -- "-$office_session" 2>/dev/null
    office_session=
    rm -f "/tmp/OSL_PIPE_$(id -u)_$office_pipe"
  else
    echo "the office extension's tests are not built: the bundled extension is not tried in an office"
  fi
fi

[ "$(LANGUAGE= LC_ALL=C.UTF-8 MANPATH="$root/usr/share/man" man -w velmora-convert 2>/dev/null)" = \
  "$root/usr/share/man/man1/velmora-convert.1.gz" ] || fail "man does not find velmora-convert(1)"
[ "$(LANGUAGE= LC_ALL=ru_RU.UTF-8 MANPATH="$root/usr/share/man" man -w velmora 2>/dev/null)" = \
  "$root/usr/share/man/ru/man1/velmora.1.gz" ] || fail "man does not find the Russian velmora(1)"
for page in velmora velmora-convert; do
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || fail "$page(1): $warnings"
done

# The menu entry and the AppStream metadata are valid.
desktop="$root/usr/share/applications/example.orlinex.velmora.desktop"
desktop-file-validate "$desktop" >"$work/desktop.log" 2>&1 || { cat "$work/desktop.log" >&2; fail "desktop-file-validate"; }
[ -s "$work/desktop.log" ] && { cat "$work/desktop.log" >&2; fail "desktop-file-validate has remarks"; }
appstreamcli validate --no-net "$root/usr/share/metainfo/example.orlinex.velmora.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli validate"; }
if grep -E '^[EW]: ' "$work/appstream.log"; then fail "AppStream errors or warnings"; fi

# The menu entry starts the installed window; SIGTERM closes it with status 0.
exec_line="$(sed -n 's/^Exec=//p' "$desktop")"
[ "$exec_line" = "velmora --config-dir" ] || fail "the menu entry runs '$exec_line'"
mkdir "$work/run"
(cd "$work/run" && exec env --default-signal -u XDG_CONFIG_HOME HOME="$work/run" PATH="$root/usr/bin:$PATH" \
   QT_QPA_PLATFORM=offscreen $exec_line) &
pid=$!
end_window_by_sigterm "$pid" "the window from the menu entry"
pid=
[ -f "$work/run/.config/velmora/Saved.dat" ] || fail "the window from the menu entry wrote no Saved.dat in ~/.config/velmora"

exit "$failed"
