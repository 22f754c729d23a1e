# Shared by ./run, ./test and .ci/run, which source it from the project's root.

# Prints the packages in the named sections of packages.txt.
packages_of() {
    awk -v wanted="^.($(IFS='|' && echo "$*")).$" '/^\[/ { on = $0 ~ wanted; next } on && !/^#/' scripts/packages.txt
}

# Installs whichever packages of the named sections are missing.
install_packages() {
    local package missing=() sudo=()
    for package in $(packages_of "$@"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    if ((EUID != 0)); then
        echo "This needs administrator rights, so it goes through sudo."
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
