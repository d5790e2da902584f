# shellcheck shell=bash
# What the project's commands share. Source it; it sets $root and leaves the current folder alone.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' "$root/packages.txt"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}" >&2
}

build_folder() {
    if [[ $1 == default ]]; then echo "$root/build"; else echo "$root/build-$1"; fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1 folder
    shift
    folder=$(build_folder "$preset")
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
    cmake --build "$folder" --target "${@:-all}" >&2
}
