#!/usr/bin/env bash
# Installs what is missing, builds, starts a private MariaDB with the demo data
# and launches Korvane on it.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/commun.sh"
ETAT="$ROOT/.demo"

if [ -z "${KORVANE_BUS_PRIVE:-}" ]; then
  installer_paquets
  construire
  if ! trousseau_du_bureau; then
    dire "pas de trousseau sur ce bureau : trousseau privé dans $ETAT"
    entrer_bus_prive "$ETAT" "$0" "$@"
  fi
else
  entrer_bus_prive "$ETAT"
fi

rm -rf "$ETAT/bdd" "$ETAT/config" "$ETAT/www"
demarrer_mariadb "$ETAT/bdd"
trap arreter_mariadb EXIT
creer_bases
sql_root lbr < "$ROOT/db/schema.sql"
sql_root lbr < "$ROOT/db/demo.sql"
sql_root test_ligne < "$ROOT/db/test_ligne.sql"

# The web server answers the update check: an empty answer means "up to date".
mkdir -p "$ETAT/www/kvn"
: > "$ETAT/www/kvn/update.php"
PORT_WEB=$(port_libre)
/usr/bin/python3 -m http.server "$PORT_WEB" --bind 127.0.0.1 --directory "$ETAT/www" >/dev/null 2>&1 &
PID_WEB=$!
trap 'kill $PID_WEB 2>/dev/null; arreter_mariadb' EXIT

cat > "$ETAT/installation.ini" <<INI
hoteWeb=127.0.0.1:$PORT_WEB
hoteBddDefaut=127.0.0.1:$BDD_PORT
loginBddDefaut=korvane
hoteTestEnLigne=127.0.0.1:$BDD_PORT
loginTestEnLigne=korvane_tel
racineReseau=$ETAT/reseau
INI
mkdir -p "$ETAT/reseau"
export KORVANE_INSTALLATION="$ETAT/installation.ini"
export XDG_CONFIG_HOME="$ETAT/config"
printf '%s' "$MDP_APPLI" | "$BUILD/korvane-secret" set installation/mdpBddDefaut
printf '%s' "$MDP_TEL" | "$BUILD/korvane-secret" set installation/mdpTestEnLigne
# A fresh settings store: forget what an earlier demo left in the secret store.
"$BUILD/korvane-secret" delete LaBrivelle/Ormelune/bdd/mdp >/dev/null 2>&1 || true

cat >&2 <<TXT
[korvane] base de démonstration prête (MariaDB sur 127.0.0.1:$BDD_PORT)
[korvane] comptes de démonstration (identifiant / mot de passe) :
            administrateur   admin / admin
            formateur        formateur / formateur
            entreprise       entreprise / entreprise
            stagiaire        stagiaire / stagiaire
TXT

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  dire "aucun affichage sur cette machine : Korvane est une application graphique."
  dire "lancez-la dans un affichage virtuel :  xvfb-run -a bash tools/lancer.sh"
  exit 1
fi
"$BUILD/korvane"
