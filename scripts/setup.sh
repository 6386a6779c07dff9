# Sourced by ./play and ./check: installs the Debian packages that are missing,
# then configures and builds one preset. Quiet and quick when nothing changed.

QUORBEL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What the game needs to build and run.
QUORBEL_PACKAGES_PLAY=(
  clang-19 lld-19 cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libopenal-dev libgles-dev libegl-dev
  libegl-mesa0 libgl1-mesa-dri libglm-dev nlohmann-json3-dev libfmt-dev libcli11-dev
  libmsgpack-cxx-dev liblz4-dev libssl-dev libcurl4-openssl-dev fonts-dosis
)
# What the tests need on top.
QUORBEL_PACKAGES_CHECK=(
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libclang-rt-19-dev
  clang-format-19 xvfb xauth xdotool libx11-dev
)

quorbel_install() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing the packages that Quorbel needs: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Please install these packages as root (apt-get install ${missing[*]}), or install sudo." >&2
      return 1
    fi
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q || return 1
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" || return 1
}

quorbel_build() {
  local preset=$1
  cd "$QUORBEL_ROOT" || return 1
  if [ ! -f "build/$preset/build.ninja" ]; then
    cmake --preset "$preset" >/dev/null || return 1
  fi
  cmake --build --preset "$preset" -- --quiet 2>&1 | grep -v '^ninja: no work to do' || true
  return "${PIPESTATUS[0]}"
}
