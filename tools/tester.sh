#!/usr/bin/env bash
# Installs what is missing, builds, starts a private MariaDB and secret store,
# and runs the whole test suite.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/commun.sh"

if [ -z "${KORVANE_BUS_PRIVE:-}" ]; then
  installer_paquets
  construire
  ETAT=$(mktemp -d /tmp/korvane-tests.XXXXXX)
  export KORVANE_ETAT_TESTS="$ETAT"
  entrer_bus_prive "$ETAT" "$0" "$@"
fi
entrer_bus_prive "$KORVANE_ETAT_TESTS"
ETAT=$KORVANE_ETAT_TESTS

demarrer_mariadb "$ETAT/bdd"
trap 'arreter_mariadb; rm -rf "$ETAT"' EXIT
creer_bases
MDP_TEST=$(mot_de_passe_aleatoire)
sql_root <<SQL
CREATE OR REPLACE USER 'korvane_test'@'127.0.0.1' IDENTIFIED BY '$MDP_TEST';
GRANT ALL PRIVILEGES ON *.* TO 'korvane_test'@'127.0.0.1' WITH GRANT OPTION;
SQL
sql_root test_ligne < "$ROOT/db/test_ligne.sql"

export KORVANE_TEST_BDD_HOTE=127.0.0.1 KORVANE_TEST_BDD_PORT=$BDD_PORT
export KORVANE_TEST_BDD_LOGIN=korvane_test KORVANE_TEST_BDD_MDP=$MDP_TEST
export KORVANE_TEST_TEL_LOGIN=korvane_tel KORVANE_TEST_TEL_MDP=$MDP_TEL
export QT_QPA_PLATFORM=offscreen
export LANG=C.UTF-8 LC_ALL=C.UTF-8

cd "$BUILD"
if [ -n "${KORVANE_BENCH:-}" ]; then
  ctest -L bench -V "$@"     # measurements, one at a time
else
  ctest ${KORVANE_CTEST_OPTIONS:-} -LE bench --output-on-failure -j "$(nproc)" --timeout 600 "$@"
fi
