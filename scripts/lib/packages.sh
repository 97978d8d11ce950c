# shellcheck shell=bash
# The Debian packages the project needs, named alike on Debian 12 and 13
# (scripts/check-debian13 installs them on Debian 13), by what needs them,
# and how they are installed.
# What the programs need to build and run (./run): the compiler, the build
# tools, the toolkit, and the speech synthesizer that voices the sample
# data's narration as it is generated.
# shellcheck disable=SC2034
run_packages=(g++ cmake ninja-build pkg-config
              qt6-base-dev qt6-multimedia-dev libgl-dev libxcb1-dev espeak-ng)
# What ./run adds without a display: the picture tool that shows the windows
# offscreen links the testing code, built on GoogleTest.
picture_packages=(libgtest-dev libgmock-dev)
# What ./test adds: the test programs' and benchmarks' libraries; the
# compiler cache and lld, which make rebuilds and links quicker; python3 for
# the checks; the virtual screen and window manager the desktop tests run on.
test_packages=("${picture_packages[@]}" libbenchmark-dev ccache lld python3 xvfb openbox)
# The control-cast check reads the sources as a compiler does (clang-query).
test_packages+=(clang-tools)
# The checkout check compares the checkout's git status before and after a
# run, and its probes and the docs' names check list files with git.
test_packages+=(git)
# The desktop tests press keys through the X server with the input tool.
test_packages+=(xdotool)
# The tests read back where the words of the PDFs they print lie (pdftotext).
test_packages+=(poppler-utils)
# What tools/snap/desktop drives the programs with: the input tool.
desktop_packages=(xdotool)
# What scripts/check-debian13 makes its minimal systems with, and the network
# it gives them.
debian13_packages=(debootstrap slirp4netns)
# The fuzz build's compiler and libFuzzer: the release's own clang, of the
# same version as the control-cast check's clang-query.
fuzz_packages=(clang libclang-rt-dev)

# missing_packages PACKAGE...: those not installed yet, one a line, asked of
# dpkg in one call.
missing_packages() {
  local p
  declare -A installed=()
  while read -r p; do installed[$p]=1; done < <(dpkg-query -W -f='${Package} ${Status}\n' "$@" 2>/dev/null |
    awk '/ install ok installed$/ { sub(/:.*/, "", $1); print $1 }')
  for p in "$@"; do [[ -n ${installed[$p]:-} ]] || echo "$p"; done
}

# install_missing_packages PACKAGE...: installs those not installed yet.
install_missing_packages() {
  local missing
  mapfile -t missing < <(missing_packages "$@")
  if ((${#missing[@]})); then
    echo "Installing the Debian packages the build needs (a few minutes): ${missing[*]}"
    local as_root=()
    [[ $(id -u) -eq 0 ]] || as_root=(sudo)
    "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# font_packages RELEASE: the packages, one a line, that carry every face the
# programs and the picture generator draw with on that Debian release (its
# code name, as /etc/os-release gives it): Liberation Sans, Serif and Mono
# (the programs' own faces), Liberation Sans Narrow (the item plates) and
# DejaVu Sans (the toolkit's menus and dialogs, the window manager's
# captions). Debian 12's fonts-liberation carries Sans Narrow; from Debian
# 13 on it is a package of its own.
font_packages() {
  printf '%s\n' fonts-liberation fonts-dejavu-core
  [[ $1 == bookworm ]] || echo fonts-liberation-sans-narrow
}

# This machine's Debian release (its code name).
this_release() {
  # shellcheck source=/dev/null
  (. /etc/os-release && echo "${VERSION_CODENAME:-}")
}
