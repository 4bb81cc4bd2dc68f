# Sourced by run.sh and test.sh: makes sure the Debian packages the build and the tests need
# are installed. As root the missing ones are installed with apt-get; otherwise the exact
# command is printed and the calling script stops.
#   vg_ensure_packages        everything: building, running and testing (test.sh)
#   vg_ensure_packages run    only what building and running the programs needs (run.sh)
VG_RUN_PACKAGES=(build-essential cmake ninja-build pkg-config libsdl2-dev libncurses-dev libpng-dev
  zlib1g-dev console-setup-linux)
VG_TEST_PACKAGES=(googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth libxtst6 tmux
  clang)
VG_PACKAGES=("${VG_RUN_PACKAGES[@]}" "${VG_TEST_PACKAGES[@]}")

vg_ensure_packages() {
  local missing=() p wanted=("${VG_PACKAGES[@]}")
  [ "${1:-}" = run ] && wanted=("${VG_RUN_PACKAGES[@]}")
  if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "This needs a Debian system (dpkg-query was not found)." >&2
    return 1
  fi
  for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing missing Debian packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update && apt-get install -y --no-install-recommends "${missing[@]}" </dev/null || {
      echo "apt-get could not install: ${missing[*]}" >&2
      return 1
    }
  else
    echo "Some Debian packages are missing. Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    return 1
  fi
}
