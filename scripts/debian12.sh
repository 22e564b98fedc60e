# Sourced by the scripts that prove the game on a fresh Debian 12. Needs root.

# debian12 FOLDER [fresh]: a minimal Debian 12 in FOLDER, made with debootstrap unless one is
# there (or always, with fresh), with /proc, /dev and the X socket folder mounted until the
# script ends.
debian12() {
  target=$1
  [ "$(id -u)" = 0 ] || { echo "making a Debian 12 folder needs root" >&2; exit 1; }
  if findmnt -R "$target" >/dev/null; then
    echo "$target still has mounts from an earlier run" >&2
    exit 1
  fi
  if [ "${2:-}" = fresh ] || [ ! -x "$target/usr/bin/apt-get" ]; then
    local mirror
    mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -1)
    rm -rf "$target"
    debootstrap --variant=minbase bookworm "$target" "${mirror:-http://deb.debian.org/debian}" >&2
  fi
  trap debian12_leave EXIT
  mount -t proc proc "$target/proc"
  mount --rbind /dev "$target/dev"
  mkdir -p "$target/tmp/.X11-unix"
  mount --bind /tmp/.X11-unix "$target/tmp/.X11-unix"
}

debian12_leave() {
  [ -z "${xvfb:-}" ] || kill "$xvfb" 2>/dev/null || true
  umount -R "$target/tmp/.X11-unix" "$target/dev" "$target/proc" 2>/dev/null || true
}

# in_target COMMAND...: runs it inside, with a bare environment.
in_target() { chroot "$target" env -i PATH=/usr/bin:/bin HOME=/root "$@"; }

# virtual_display: starts a virtual X display and sets $display.
virtual_display() {
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 800x1400x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
}
