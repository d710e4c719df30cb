# Shared by scripts/setup and scripts/web (sourced, not run): fetching Debian's source packages
# of the versions installed, from the same archive apt uses for the binary ones. Expects
# `as_root` (empty, or sudo) to be set.

# The main Debian archive that apt already uses, as "URI SUITE COMPONENT": read from the
# machine's apt sources (deb822 .sources files and one-line .list files), so that the source
# packages come from the same mirror as the binary ones.
debian_archive() {
  local codename
  codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
  {
    # deb822 files: one paragraph per entry.
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] || continue
      awk 'BEGIN { RS = "" } {
        types = uris = suites = ""
        n = split($0, line, "\n")
        for (i = 1; i <= n; ++i) {
          split(line[i], w, " ")
          value = line[i]; sub(/^[^:]*:[ \t]*/, "", value)
          if (w[1] == "Types:") types = value
          if (w[1] == "URIs:") uris = value
          if (w[1] == "Suites:") suites = value
        }
        if (types ~ /(^| )deb( |$)/) { split(uris, u, " "); print u[1], suites }
      }' "$f"
    done
    # One-line files: "deb [options] URI SUITE COMPONENT...".
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [ -f "$f" ] || continue
      awk '$1 == "deb" { k = 2; if ($k ~ /^\[/) { while ($k !~ /\]$/) ++k; ++k } print $k, $(k + 1) }' "$f"
    done
  } | awk -v codename="$codename" '{ for (i = 2; i <= NF; ++i) if ($i == codename) { print $1, codename, "main"; exit } }'
}

# Makes `apt-get source` work: adds a deb-src entry for the archive apt already uses, unless
# one is there.
ensure_source_entry() {
  apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:' && return 0
  local archive
  archive="$(debian_archive)"
  if [ -z "$archive" ]; then
    echo "no Debian archive found in the apt sources to fetch SDL's sources from" >&2
    exit 1
  fi
  read -r uri suite component <<<"$archive"
  echo "Adding the source packages of $uri $suite to apt"
  printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$uri" "$suite" "$component" |
    "${as_root[@]}" tee /etc/apt/sources.list.d/wardrobe-deb-src.sources >/dev/null
  "${as_root[@]}" apt-get update
}

# The source version of an installed package.
source_version() { dpkg-query -W -f='${source:Version}' "$1"; }
