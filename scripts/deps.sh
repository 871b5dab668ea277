#!/bin/sh
# Installs what the build and the tests need, when it is missing. As root it
# installs the Debian packages itself; otherwise it names them and stops.
# `deps.sh package` adds what building the Debian package needs.
set -e
need=""
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "ok installed"; }
# groff-base: the tests format the manual pages; libfaketime: they set the
# programs' clock.
pkgs="cmake ninja-build g++ pkg-config libncurses-dev libgtest-dev libvterm-dev \
      clang libclang-rt-14-dev groff-base libfaketime"
# dpkg-shlibdeps works out the package's dependencies; CPack looks at the
# programs with file.
[ "$1" = package ] && pkgs="$pkgs dpkg-dev file"
# `deps.sh format` adds the formatter that `make format` runs.
[ "$1" = format ] && pkgs="$pkgs clang-format"
for pkg in $pkgs; do
  have_pkg "$pkg" || need="$need $pkg"
done
[ -z "$need" ] && exit 0
if [ "$(id -u)" = 0 ]; then
  echo "installing:$need"
  apt-get update -qq >/dev/null
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $need >/dev/null
else
  echo "missing Debian packages; install them as root with: apt-get install -y$need" >&2
  exit 1
fi
