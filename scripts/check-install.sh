#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what installing Sermora gives a school computer, with the build in
# the folder given as first argument (default: build):
#   1. `cmake --install` into a temporary prefix puts every file where the
#      freedesktop conventions want it, and the menu entry and the AppStream
#      entry pass desktop-file-validate and appstreamcli validate;
#   2. the installed program starts headless, and the help test, copied into
#      the prefix's bin/ folder, opens the help installed beside it;
#   3. `cpack -G DEB` builds the Debian package, `dpkg -i` installs it on this
#      machine and its program starts headless. A package that was not
#      installed before the check is removed again afterwards;
#   4. a build as a distribution makes it, in <dir>-lib64: without tests and
#      as on a machine without Qt Test's package, with the libraries in
#      lib64/; its install starts headless and opens its help.
# Needs root (or sudo) for the last step. Exits non-zero at the first fault.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}

export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
prefix=$work/prefix
# The help viewer keeps its search index in the user's cache: a fresh one,
# so that the check neither reads nor leaves anything there.
export XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi
remove_package=no

cleanup() {
  if [ "$remove_package" = yes ]; then
    "${as_root[@]}" dpkg -r sermora >/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

checks=0
fail() {
  echo "check-install: FAILED: $*" >&2
  exit 1
}
ok() {
  checks=$((checks + 1))
  echo "ok: $*"
}

# Runs the program given for three seconds: still running then counts as
# started, ending earlier (a crash, a missing library) does not.
starts_headless() {
  local status=0
  timeout 3 "$@" >"$work/start.log" 2>&1 || status=$?
  if [ "$status" -ne 124 ]; then
    cat "$work/start.log" >&2
    fail "$* ended with status $status instead of running"
  fi
}

echo "== Installing into a temporary prefix"
cmake --build "$dir" --target sermora sermora_ondemand sermora_help sermora_icons tst_installedhelp >/dev/null
cmake --install "$dir" --prefix "$prefix" >/dev/null

desktop_files=("$prefix"/share/applications/*.desktop)
[ ${#desktop_files[@]} -eq 1 ] && [ -f "${desktop_files[0]}" ] ||
  fail "expected one menu entry in share/applications"
desktop=${desktop_files[0]}
app_id=$(basename "$desktop" .desktop)
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml

for file in bin/sermora lib/sermora/libsermora_ondemand.so \
  share/sermora/help/sermora.qhc share/sermora/help/sermora.qch \
  "share/metainfo/$app_id.metainfo.xml" "share/icons/hicolor/scalable/apps/$app_id.svg"; do
  [ -s "$prefix/$file" ] || fail "$file is missing"
done
[ -x "$prefix/bin/sermora" ] || fail "bin/sermora is not executable"
ok "program, its library, help, menu entry, AppStream entry and SVG icon installed"

for size in 16 22 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  file -b "$png" | grep -q "^PNG image data, $size x $size," ||
    fail "${size}x${size} icon is $(file -b "$png")"
done
ok "PNG icons in eight sizes"

desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
ok "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 || {
  cat "$work/appstream.log" >&2
  fail "appstreamcli validate $metainfo"
}
ok "appstreamcli validate"

# The entries must point at what was installed.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$prefix/bin/${exec_line%% *}" ] || fail "Exec=$exec_line is not in bin/"
[ "$(sed -n 's/^Icon=//p' "$desktop")" = "$app_id" ] || fail "Icon= is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the AppStream entry does not launch $app_id.desktop"
ok "menu entry and AppStream entry name the installed program and icon"

starts_headless "$prefix/bin/sermora"
ok "installed program starts headless"

cp "$dir/bin/tst_installedhelp" "$prefix/bin/"
"$prefix/bin/tst_installedhelp" >"$work/help.log" 2>&1 || {
  cat "$work/help.log" >&2
  fail "the installed program cannot open its help"
}
rm "$prefix/bin/tst_installedhelp"
ok "installed program opens the help installed beside it"

echo "== Building and installing the Debian package"
rm -f "$dir"/sermora_*.deb
(cd "$dir" && cpack -G DEB >"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log" >&2
  fail "cpack -G DEB"
}
packages=("$dir"/sermora_*.deb)
deb=${packages[0]}
[ -f "$deb" ] || fail "cpack made no package"
depends=$(dpkg-deb -f "$deb" Depends)
# The fonts, the SQLite driver, the SVG plugins and the translations are asked for by name;
# the Qt libraries come from dpkg-shlibdeps.
for package in fonts-liberation2 libqt6sql6-sqlite libqt6svg6 qt6-translations-l10n libqt6widgets6 libqt6help6; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "package does not depend on $package"
done
dpkg-deb -c "$deb" | awk '{print $6}' >"$work/contents"
for file in ./usr/bin/sermora ./usr/lib/sermora/libsermora_ondemand.so \
  ./usr/share/sermora/help/sermora.qhc \
  "./usr/share/applications/$app_id.desktop" "./usr/share/metainfo/$app_id.metainfo.xml" \
  "./usr/share/icons/hicolor/48x48/apps/$app_id.png"; do
  grep -qxF "$file" "$work/contents" || fail "package lacks $file"
done
ok "$(basename "$deb"): contents and dependencies ($depends)"

if ! dpkg-query -W -f='${Status}' sermora 2>/dev/null | grep -q "install ok installed"; then
  remove_package=yes
fi
"${as_root[@]}" dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || {
  cat "$work/dpkg.log" >&2
  fail "dpkg -i $deb"
}
ok "dpkg -i installs the package"
starts_headless /usr/bin/sermora
ok "/usr/bin/sermora from the package starts headless"

echo "== Building as a distribution: no tests, no Qt Test, libraries in lib64/"
dist=$dir-lib64
dist_prefix=$work/prefix-lib64
# CMAKE_DISABLE_FIND_PACKAGE_Qt6Test makes Qt Test unfindable, as on a
# machine without its package: configuring fails if anything asks for it.
cmake -S . -B "$dist" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON -DCMAKE_INSTALL_LIBDIR=lib64 >"$work/dist.log" 2>&1 || {
  cat "$work/dist.log" >&2
  fail "configuring without tests and without Qt Test"
}
cmake --build "$dist" -j 2 >"$work/dist.log" 2>&1 || {
  cat "$work/dist.log" >&2
  fail "building without tests"
}
[ ! -e "$dist/bin/tst_mainwindow" ] || fail "BUILD_TESTING=OFF still built the tests"
ok "builds without tests and without Qt Test"
cmake --install "$dist" --prefix "$dist_prefix" >/dev/null
[ -s "$dist_prefix/lib64/sermora/libsermora_ondemand.so" ] || fail "lib64/sermora/libsermora_ondemand.so is missing"
[ ! -e "$dist_prefix/lib" ] || fail "the lib64 install wrote into lib/"
starts_headless "$dist_prefix/bin/sermora"
ok "installed with CMAKE_INSTALL_LIBDIR=lib64, starts headless"
# The help test needs Qt Test: the same build folder with tests, which
# changes nothing of the program itself.
cmake -S . -B "$dist" -DBUILD_TESTING=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=OFF >/dev/null
cmake --build "$dist" -j 2 --target tst_installedhelp >/dev/null
cp "$dist/bin/tst_installedhelp" "$dist_prefix/bin/"
"$dist_prefix/bin/tst_installedhelp" >"$work/help.log" 2>&1 || {
  cat "$work/help.log" >&2
  fail "the lib64 install cannot open its help"
}
ok "the lib64 install opens its help through lib64/sermora"

echo "check-install: all $checks checks passed"
