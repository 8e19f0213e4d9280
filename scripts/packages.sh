# Installs the Debian packages the build needs, when some are missing.
# Sourced by scripts/run and scripts/test.
QUENBY_PACKAGES="build-essential cmake ninja-build pkg-config qt6-base-dev qt6-qpa-plugins
 qt6-translations-l10n libsqlite3-dev libcairo2-dev libfontconfig-dev
 fonts-ipafont-gothic fonts-ipafont-mincho libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
 clang libclang-rt-14-dev poppler-utils libharfbuzz-dev libsodium-dev"

quenby_install_packages() {
  local missing=()
  local p
  for p in $QUENBY_PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}
