# The fuzz scripts' common part, sourced by scripts/fuzz-*: sets up the
# fuzz build (clang with libFuzzer, the address and undefined-behaviour
# sanitizers, every library instrumented) in a build folder of its own,
# builds one target in it and runs that over a corpus.
# Environment: VYX_FUZZ_BUILD_DIR (default build-fuzz), VYX_FUZZ_CXX and
# VYX_FUZZ_CC (default the release's clang++ and clang: 14 on Debian 12, 19
# on Debian 13, installed when missing), VYX_FUZZ_JOBS (default 4).

fuzz_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
fuzz_build=${VYX_FUZZ_BUILD_DIR:-$fuzz_root/build-fuzz}
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$fuzz_root} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}

# fuzz_build_target TARGET: installs the compiler and libFuzzer when they
# are missing, configures the fuzz build when it is not yet, then builds
# TARGET.
fuzz_build_target() {
  # shellcheck source=packages.sh
  source "$fuzz_root/scripts/lib/packages.sh"
  install_missing_packages "${fuzz_packages[@]}"
  if [[ ! -f $fuzz_build/build.ninja ]]; then
    CC=${VYX_FUZZ_CC:-clang} CXX=${VYX_FUZZ_CXX:-clang++} \
      cmake -S "$fuzz_root" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVYX_FUZZ=ON -DVYX_WERROR=OFF
  fi
  cmake --build "$fuzz_build" --target "$1" -j"${VYX_FUZZ_JOBS:-4}"
}

# fuzz_run TARGET NAME SECONDS MAX_LEN [OPTION...]: runs the built TARGET
# over the corpus <fuzz build>/NAME_corpus (which the caller has seeded) for
# SECONDS, with libFuzzer's OPTIONs after the common ones.
# A fault leaves its input in <fuzz build>/NAME_faults/ and ends the run
# with a non-zero status.
fuzz_run() {
  local target=$1 name=$2 seconds=$3 max_len=$4
  local faults=$fuzz_build/${name}_faults
  mkdir -p "$faults"
  exec "$fuzz_build"/tools/fuzz/"$target" "$fuzz_build/${name}_corpus" \
    -max_total_time="$seconds" -rss_limit_mb=2048 -max_len="$max_len" \
    -artifact_prefix="$faults"/ -print_final_stats=1 "${@:5}"
}
