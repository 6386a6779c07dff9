# Sourced by ./play and ./check: installs the Debian packages that are missing,
# then configures and builds one preset. Quiet and quick when nothing changed.

QUORBEL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What the game needs to build and run.
QUORBEL_PACKAGES_PLAY=(
  clang-19 lld-19 cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libopenal-dev libgles-dev libegl-dev
  libegl-mesa0 libgl1-mesa-dri libglm-dev nlohmann-json3-dev libfmt-dev libcli11-dev
  libmsgpack-cxx-dev liblz4-dev libssl-dev libcurl4-openssl-dev fonts-dosis
  valgrind  # quorbel-bench, built with the game, counts instructions through callgrind's header
)
# What the tests need on top.
QUORBEL_PACKAGES_CHECK=(
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libclang-rt-19-dev
  clang-format-19 clang-tidy-19 xvfb xauth xdotool libx11-dev
)
# What ./check arm64 needs on top: an emulator for the host, and the libraries the build links
# for 64-bit ARM, from Debian's multiarch (the compiler is clang-19 with another target).
QUORBEL_PACKAGES_ARM64_HOST=(qemu-user-static)
QUORBEL_PACKAGES_ARM64=(
  libc6-dev:arm64 libstdc++-12-dev:arm64 libgcc-12-dev:arm64
  libsdl2-dev:arm64 libsdl2-image-dev:arm64 libsdl2-ttf-dev:arm64 libopenal-dev:arm64
  libgles-dev:arm64 libegl-dev:arm64 libfmt-dev:arm64 libmsgpack-cxx-dev:arm64 liblz4-dev:arm64
  libssl-dev:arm64 libcurl4-openssl-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64
  libcpp-httplib-dev:arm64 libx11-dev:arm64
)

# Lets dpkg take packages of another architecture (arm64) beside the machine's own.
quorbel_add_architecture() {
  local arch=$1
  dpkg --print-foreign-architectures | grep -qx "$arch" && return 0
  echo "Adding the $arch architecture to dpkg, for its libraries"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" dpkg --add-architecture "$arch" || return 1
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q || return 1
}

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
  # Under pipefail a quiet grep fails the pipeline too: the build's own status is what counts.
  local status=0
  cmake --build --preset "$preset" -- --quiet 2>&1 | grep -v '^ninja: no work to do' || status=${PIPESTATUS[0]}
  return "$status"
}
