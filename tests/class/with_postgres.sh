#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program against a PostgreSQL server of its own: a fresh cluster in a
# temporary directory, listening on a Unix socket there and on a free port of 127.0.0.1,
# run as an unprivileged user when we are root (PostgreSQL refuses root), and stopped and
# removed when the program ends, however it ends. Where no server can be started it
# prints one "SKIP: <reason>" line and exits 77.
#
# The program finds: VROOMTAP_PG_ADMIN, the administrator's connection string (its
# socket, no password); VROOMTAP_PG_PORT; VROOMTAP_PG_CONTROL, a command taking stop,
# start or kill to stop the server, start it again, or stop it at once; and
# VROOMTAP_PG_SCRATCH, a directory to write into. Where openssl is at hand the server
# also speaks TLS with a certificate for 127.0.0.1 from a CA made here: VROOMTAP_PG_CA is
# that CA's certificate and VROOMTAP_PG_OTHER_CA one of a CA that signed nothing.
# VROOMTAP_PG_OPTIONS, when set, adds server options (a benchmark's "-c fsync=on").
set -u
skip() {
  echo "SKIP: $1"
  exit 77
}
bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -n "$bindir" ] && [ -x "$bindir/initdb" ] || skip "PostgreSQL's server (initdb, pg_ctl) is not installed"

top=$(mktemp -d /tmp/vroomtap-pg.XXXXXX) || skip "no temporary directory"
chmod 755 "$top"
mkdir "$top/data" "$top/socket" "$top/log" "$top/scratch"
as_server=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$top/data" "$top/socket" "$top/log" || skip "the data directory cannot be given to nobody"
  as_server=(runuser -u nobody --)
fi
pg_ctl() { "${as_server[@]}" "$bindir/pg_ctl" -D "$top/data" "$@"; }
cleanup() {
  pg_ctl -m immediate -w stop >/dev/null 2>&1
  rm -rf "$top"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

"${as_server[@]}" "$bindir/initdb" -D "$top/data" -U vroomtap_admin -E UTF8 --no-locale \
  --auth-local=trust --auth-host=scram-sha-256 >"$top/initdb.log" 2>&1 ||
  skip "initdb failed: $(tail -n 1 "$top/initdb.log")"
# Only the administrator goes without a password, and only on the socket.
cat >"$top/data/pg_hba.conf" <<HBA
local all vroomtap_admin trust
local all all scram-sha-256
host all all 127.0.0.1/32 scram-sha-256
HBA

tls_options=
if command -v openssl >/dev/null; then
  tls=$top/tls
  mkdir "$tls"
  new_ca() {
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
      -subj "/CN=$1" -keyout "$tls/$2.key" -out "$tls/$2.crt" 2>/dev/null
  }
  if new_ca "Vroomtap test CA" ca && new_ca "Another CA" other-ca &&
    openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj "/CN=127.0.0.1" \
      -keyout "$tls/server.key" -out "$tls/server.csr" 2>/dev/null &&
    printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\n' >"$tls/server.ext" &&
    openssl x509 -req -in "$tls/server.csr" -CA "$tls/ca.crt" -CAkey "$tls/ca.key" -CAcreateserial \
      -days 2 -extfile "$tls/server.ext" -out "$tls/server.crt" 2>/dev/null; then
    chmod 600 "$tls/server.key"
    [ "$(id -u)" -eq 0 ] && chown nobody "$tls/server.key"
    tls_options="-c ssl=on -c ssl_cert_file=$tls/server.crt -c ssl_key_file=$tls/server.key"
    export VROOMTAP_PG_CA=$tls/ca.crt VROOMTAP_PG_OTHER_CA=$tls/other-ca.crt
  fi
fi

# The port comes from below the kernel's range for outgoing connections: one in that range
# may be taken, while the server is stopped, by any client's connection, the uploader's own
# retries among them (a connection to a free local port can come to be made to itself), and
# the server could then not start again on it.
first_outgoing=$(cut -f1 /proc/sys/net/ipv4/ip_local_port_range 2>/dev/null)
if [ "${first_outgoing:-0}" -gt 12000 ]; then
  ports="10000-$((first_outgoing - 1))"
else
  ports=20000-60000
fi
started=
for port in $(shuf -i "$ports" -n 10); do
  options="-k $top/socket -p $port -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200 $tls_options ${VROOMTAP_PG_OPTIONS:-}"
  if pg_ctl -l "$top/log/server.log" -o "$options" -w -t 30 start >"$top/pg_ctl.log" 2>&1; then
    started=$port
    break
  fi
done
[ -n "$started" ] || skip "the server did not start: $(tail -n 1 "$top/pg_ctl.log")"

cat >"$top/control" <<CONTROL
#!/usr/bin/env bash
case "\$1" in
  stop) exec ${as_server[*]} "$bindir/pg_ctl" -D "$top/data" -m fast -w stop ;;
  kill) exec ${as_server[*]} "$bindir/pg_ctl" -D "$top/data" -m immediate -w stop ;;
  start)
    ${as_server[*]} "$bindir/pg_ctl" -D "$top/data" -l "$top/log/server.log" -o "$options" -w -t 30 start && exit 0
    tail -n 5 "$top/log/server.log" >&2
    exit 1 ;;
esac
exit 2
CONTROL
chmod 755 "$top/control"

export VROOMTAP_PG_ADMIN="host=$top/socket port=$started user=vroomtap_admin dbname=postgres"
export VROOMTAP_PG_PORT=$started
export VROOMTAP_PG_CONTROL="$top/control"
export VROOMTAP_PG_SCRATCH="$top/scratch"
"$@"
