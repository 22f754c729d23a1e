# Shared by ./run, ./test and .ci/run, which source it from the project's root.

# Installs whichever Debian packages of the named sections of packages.txt are missing.
install_packages() {
    local sections package missing=() sudo=()
    sections=$(IFS='|' && echo "$*")
    for package in $(awk -v wanted="^.($sections).$" '/^\[/ { on = $0 ~ wanted; next } on && !/^#/' scripts/packages.txt); do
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
