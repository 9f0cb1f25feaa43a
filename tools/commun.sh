# Shared by the run and test commands. Source it; ROOT is the project folder.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD="$ROOT/build"

PAQUETS="cmake g++ make pkgconf qt6-base-dev libqt6sql6-mysql qt6-translations-l10n
  mariadb-server mariadb-client libcurl4-openssl-dev qtkeychain-qt6-dev gnome-keyring
  libsecret-1-0 dbus python3 python3-pyftpdlib xvfb xauth xdotool imagemagick
  poppler-utils libssl-dev fonts-dejavu-core"

dire() { printf '[korvane] %s\n' "$*" >&2; }

installer_paquets() {
  local manquants="" p
  for p in $PAQUETS; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || manquants="$manquants $p"
  done
  if [ -n "$manquants" ]; then
    dire "installation des paquets :$manquants"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >/dev/null
    apt-get install -y -qq --no-install-recommends $manquants >/dev/null
  fi
}

construire() {
  dire "compilation"
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$BUILD" -j "$(nproc)" >/dev/null
}

port_libre() {
  /usr/bin/python3 -c 'import socket;s=socket.socket();s.bind(("127.0.0.1",0));print(s.getsockname()[1])'
}

# Starts a private MariaDB in $1 (data, socket, log). Sets BDD_PORT, BDD_SOCKET, BDD_PID.
demarrer_mariadb() {
  local dossier=$1
  # A temporary folder of its own: servers set up side by side would share names in /tmp.
  mkdir -p "$dossier/tmp"
  if [ ! -d "$dossier/data/mysql" ]; then
    mariadb-install-db --no-defaults --datadir="$dossier/data" --tmpdir="$dossier/tmp" --user=root \
      --auth-root-authentication-method=normal --skip-test-db >"$dossier/install.log" 2>&1 \
      || { cat "$dossier/install.log" >&2; return 1; }
  fi
  BDD_SOCKET="$dossier/mysqld.sock"
  BDD_PORT=$(port_libre)
  mariadbd --no-defaults --user=root --datadir="$dossier/data" --tmpdir="$dossier/tmp" --socket="$BDD_SOCKET" \
    --port="$BDD_PORT" --bind-address=127.0.0.1 --skip-name-resolve \
    --character-set-server=utf8mb4 --collation-server=utf8mb4_unicode_ci \
    --pid-file="$dossier/mysqld.pid" >"$dossier/mysqld.log" 2>&1 &
  BDD_PID=$!
  local i
  for i in $(seq 1 100); do
    mariadb-admin --no-defaults --socket="$BDD_SOCKET" -uroot ping >/dev/null 2>&1 && return 0
    kill -0 "$BDD_PID" 2>/dev/null || break
    sleep 0.1
  done
  dire "MariaDB n'a pas démarré :"; tail -20 "$dossier/mysqld.log" >&2
  return 1
}

arreter_mariadb() {
  if [ -n "${BDD_PID:-}" ] && kill -0 "$BDD_PID" 2>/dev/null; then
    kill "$BDD_PID" 2>/dev/null
    wait "$BDD_PID" 2>/dev/null
  fi
  BDD_PID=""
}

sql_root() { mariadb --no-defaults --socket="$BDD_SOCKET" -uroot "$@"; }

mot_de_passe_aleatoire() { head -c 18 /dev/urandom | base64 | tr -d '/+='; }

# Creates the main and online-test databases and their accounts.
# Sets MDP_APPLI (account "korvane"), MDP_TEL (read-only "korvane_tel").
creer_bases() {
  MDP_APPLI=$(mot_de_passe_aleatoire)
  MDP_TEL=$(mot_de_passe_aleatoire)
  sql_root <<SQL
CREATE DATABASE IF NOT EXISTS lbr CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci;
CREATE DATABASE IF NOT EXISTS test_ligne CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci;
CREATE OR REPLACE USER 'korvane'@'127.0.0.1' IDENTIFIED BY '$MDP_APPLI';
GRANT SELECT, INSERT, UPDATE, DELETE ON lbr.* TO 'korvane'@'127.0.0.1';
CREATE OR REPLACE USER 'korvane_tel'@'127.0.0.1' IDENTIFIED BY '$MDP_TEL';
GRANT SELECT ON test_ligne.* TO 'korvane_tel'@'127.0.0.1';
SQL
}

# A session bus with an unlocked secret store, private to this run: re-runs the
# calling script inside it. Use: entrer_bus_prive "$0" "$@"
entrer_bus_prive() {
  if [ -z "${KORVANE_BUS_PRIVE:-}" ]; then
    local etat=$1; shift
    mkdir -p "$etat/runtime" "$etat/data"
    chmod 700 "$etat/runtime"
    export XDG_RUNTIME_DIR="$etat/runtime" XDG_DATA_HOME="$etat/data" KORVANE_BUS_PRIVE=1
    exec dbus-run-session -- bash "$@"
  fi
  printf 'korvane' | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
}

# True when the desktop session already offers a secret store.
trousseau_du_bureau() {
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || return 1
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.ListActivatableNames 2>/dev/null | grep -q org.freedesktop.secrets && return 0
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.ListNames 2>/dev/null | grep -q org.freedesktop.secrets
}
