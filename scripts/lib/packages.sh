# shellcheck shell=bash
# The Debian packages the project needs, named alike on Debian 12 and 13
# (scripts/check-newer-qt checks that every name exists on both). The
# virtual screen and window manager that the desktop tests run on are
# always installed.
# shellcheck disable=SC2034
build_packages=(g++ cmake ninja-build ccache lld pkg-config
                qt6-base-dev qt6-multimedia-dev libgl-dev libxcb1-dev
                libgtest-dev libgmock-dev libbenchmark-dev
                fonts-liberation espeak-ng python3 xvfb openbox)
# What tools/snap/desktop drives the programs with: the input tool.
desktop_packages=(xdotool)
