# Shared by the scripts: installing what is missing, and building.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# need PACKAGE...: installs those of the Debian packages that are missing, or says how to.
need() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system; assuming that these are installed: $*" >&2
        return
    fi
    local package missing=() sudo=()
    for package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || sudo=(sudo --non-interactive)
    echo "Installing ${missing[*]}" >&2
    if ! { "${sudo[@]}" apt-get -qq update &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq install --no-install-recommends "${missing[@]}"; } >&2; then
        echo "Could not install them. Please run: sudo apt-get update && sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
}

# build NAME TARGET [CMAKE_OPTION...]: builds in build/NAME. The output is shown only when that fails.
build() {
    local dir=$root/build/$1 target=$2
    shift 2
    need g++ cmake ninja-build
    mkdir -p "$dir"
    [[ -e $dir/build.log ]] || echo "Building in ${dir#"$root"/} ..." >&2
    if ! { cmake -S "$root" -B "$dir" -G Ninja "$@" && cmake --build "$dir" --target "$target"; } >"$dir/build.log" 2>&1; then
        cat "$dir/build.log" >&2
        exit 1
    fi
}
