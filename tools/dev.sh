#!/usr/bin/env bash
# One entry for set-up, build, run, tests and benchmarks.
#   tools/dev.sh run [game arguments]   install what is missing, build, start the game
#   tools/dev.sh dev [game arguments]   the same with the development tools (console, log, cheats)
#   tools/dev.sh test                   install, build (plain, sanitized, release), run every test, check
#                                       format and that the release game holds no development tool
#   tools/dev.sh bench                  build optimised and run every benchmark
#   tools/dev.sh format                 rewrite sources with the repo's .clang-format
#   tools/dev.sh server [--web-store] [port [country]] build and start the development server on 127.0.0.1
#   tools/dev.sh profile --level N [--coins N] [--clock-shift SPAN]
#                                       write a player at that level into the game's data folder
#   tools/dev.sh levels [--seed N ...]  build the level tool and rewrite assets/Levels/En and Ru and
#                                       the chapter pictures in assets/UI/Adventure/ChaptersSprite
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
# WC_JOBS caps parallel compiles when several builds share the machine.
jobs=${WC_JOBS:-$(nproc)}
# Paths in the compiler cache's keys are taken relative to the clone, so a clone elsewhere
# (a fresh CI checkout) reuses the entries; CMakeLists.txt maps the paths in debug info alike.
export CCACHE_BASEDIR=$root

install_packages() {
    local missing=()
    while read -r package; do
        [[ -z "$package" || "$package" == \#* ]] && continue
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done < tools/debian-packages.txt
    [[ ${#missing[@]} -eq 0 ]] && return
    local sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        if ! command -v sudo > /dev/null; then
            echo "These Debian packages are missing: ${missing[*]}" >&2
            echo "Install them as root: apt-get install --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing Debian packages: ${missing[*]}"
    "${sudo[@]}" apt-get update
    # Only the missing packages, nothing recommended, and no upgrade of what is installed.
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends --no-upgrade "${missing[@]}"
}

# The game players get: optimised, without the development tools.
release=(-DWC_BENCH=OFF -DWC_DEV_TOOLS=OFF)
# The same game with them, for testers; its libraries compile as the release ones do, so the
# compiler cache serves both.
development=(-DWC_BENCH=OFF -DWC_DEV_TOOLS=ON)

# build <dir> <build type> [cmake options...]
build() {
    local dir=$1 type=$2
    shift 2
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" > /dev/null
    cmake --build "$dir" -j "$jobs"
}

sources() {
    git ls-files -- '*.h' '*.cpp'
}

# What the test command found, summed up at its end.
passed=0
failed=0
failures=()

# A formatting fault is counted in the summary; the builds and tests still run.
check_format() {
    echo "Checking formatting"
    if ! sources | xargs -r clang-format --dry-run --Werror; then
        failures+=("format: run tools/dev.sh format")
        failed=$((failed + 1))
    fi
}

# The game players get holds none of the development tools (tools/release/absent.txt).
check_release() {
    echo "Checking the release game"
    build build/release Release "${release[@]}"
    if ! tools/release/check.sh build/release; then
        failures+=("release game: holds development tools (tools/release/absent.txt)")
        failed=$((failed + 1))
    fi
}

# run_tests <dir>: every test of one build. HOME is an empty folder that must stay empty and the
# XDG folders are unset, so no test can reach the player's data. The counts add up across builds.
run_tests() {
    local dir=$1 home=$root/$1/test-home log=$1/ctest.log
    echo "Running tests in $dir"
    rm -rf "$home" && mkdir -p "$home"
    env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME HOME="$home" \
        ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 600 | tee "$log" || true
    local counts
    counts=$(sed -n 's/.* \([0-9]*\) tests failed out of \([0-9]*\)$/\1 \2/p' "$log")
    if [[ -z "$counts" ]]; then
        failures+=("$dir: no ctest summary")
        failed=$((failed + 1))
    else
        read -r bad all <<< "$counts"
        passed=$((passed + all - bad))
        failed=$((failed + bad))
        while read -r name; do
            failures+=("$dir: $name")
        done < <(sed -n '/The following tests FAILED:/,$ s/^[[:space:]]*[0-9]* - \(.*\) (.*)$/\1/p' "$log")
    fi
    local written
    written=$(cd "$home" && find . -mindepth 1 -printf '%P ')
    if [[ -n "$written" ]]; then
        failures+=("$dir: tests wrote under HOME: $written")
        failed=$((failed + 1))
    fi
}

# The closing line sums up every build, in the plain form CI reads.
summarise() {
    local failure
    for failure in "${failures[@]}"; do
        echo "FAILED $failure"
    done
    echo "$passed passed, $failed failed"
    [[ $failed -eq 0 ]]
}

command=${1:-}
[[ $# -gt 0 ]] && shift
# "tools/dev.sh run -- --headless": the conventional separator before the passed-on arguments.
[[ ${1:-} == -- ]] && shift
case "$command" in
    run)
        install_packages
        build build/release Release "${release[@]}"
        exec build/release/wordcards "$@"
        ;;
    dev)
        install_packages
        cmake -S . -B build/dev -G Ninja -DCMAKE_BUILD_TYPE=Release "${development[@]}" > /dev/null
        cmake --build build/dev -j "$jobs" --target wordcards
        exec build/dev/wordcards "$@"
        ;;
    test)
        install_packages
        check_format
        check_release
        # The plain build is the optimisation players get (with debug symbols for backtraces).
        build build/debug Release -DCMAKE_CXX_FLAGS=-g -DWC_WERROR=ON -DWC_BENCH=OFF -DWC_DEV_TOOLS=ON
        run_tests build/debug
        build build/asan Debug -DWC_WERROR=ON -DWC_SANITIZE=ON -DWC_BENCH=OFF -DWC_DEV_TOOLS=ON
        ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_tests build/asan
        summarise
        ;;
    bench)
        install_packages
        build build/bench Release -DWC_BENCH=ON -DWC_SHARED_LIBS=OFF
        missed=()
        for program in $(find build/bench/bench -type f -executable -name '*_bench' | sort); do
            echo "== $program"
            "$program" "$@" || missed+=("$program")
        done
        if [[ ${#missed[@]} -gt 0 ]]; then
            echo "Targets missed by: ${missed[*]}"
            exit 1
        fi
        ;;
    format)
        sources | xargs -r clang-format -i
        ;;
    server)
        install_packages
        cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release "${release[@]}" > /dev/null
        cmake --build build/release -j "$jobs" --target wc_devserver
        web_store=()
        if [ "${1:-}" = "--web-store" ]; then
            web_store=(--web-store)
            shift
        fi
        exec build/release/tools/devserver/wc_devserver "${web_store[@]}" --port "${1:-8787}" --country "${2:-ru}" --assets assets --out build/devserver
        ;;
    profile)
        install_packages
        cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release "${release[@]}" > /dev/null
        cmake --build build/release -j "$jobs" --target wc_profile
        WC_ASSETS="$root/assets" exec build/release/tools/profile/wc_profile "$@"
        ;;
    levels)
        install_packages
        cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release "${release[@]}" > /dev/null
        cmake --build build/release -j "$jobs" --target wc_levels
        WC_ASSETS="$root/assets" exec build/release/tools/levels/wc_levels --out "$root/assets/Levels" \
            --pictures "$root/assets/UI/Adventure/ChaptersSprite" "$@"
        ;;
    *)
        sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'
        exit 2
        ;;
esac
