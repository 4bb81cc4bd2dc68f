# Sourced by run.sh and test.sh: makes sure the Debian packages the build and the tests need
# are installed. As root the missing ones are installed with apt-get; otherwise the exact
# command is printed and the calling script stops.
VG_PACKAGES=(build-essential cmake ninja-build pkg-config googletest libgtest-dev libgmock-dev
  libbenchmark-dev libsdl2-dev libncurses-dev libpng-dev zlib1g-dev console-setup-linux xvfb
  xauth libxtst6 tmux)

vg_ensure_packages() {
  local missing=() p
  if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "This needs a Debian system (dpkg-query was not found)." >&2
    return 1
  fi
  for p in "${VG_PACKAGES[@]}"; do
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
