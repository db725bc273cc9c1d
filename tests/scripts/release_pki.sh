#!/usr/bin/env bash
# The throw-away keys and certificates of the release check (scripts/release-check.sh), made
# afresh in DIR on every run, with a password and a PIN of that run only:
#   ca.pem                 a certificate authority, the root to verify against
#   signer.pem             its code-signing certificate, whose CRL distribution point
#                          (http://127.0.0.1:9/, nothing listens) makes a verification that goes
#                          online fail: only a verification with signer.crl and no fetching passes
#   signer.crl             the authority's CRL, in PEM
#   signer-revoked.crl     its CRL after it revoked the signer's certificate
#   softhsm2.conf, tokens/ a SoftHSM token, label halvo-release-check, holding the signer's key as
#                          object "signer"; its PIN in pin.txt (SOFTHSM2_CONF=DIR/softhsm2.conf)
#   signer.key             the same key in a file, encrypted with the password in password.txt
#   tsa.pem, tsa.cnf       a time-stamp authority for `openssl ts -reply -config tsa.cnf`
#
# Usage: tests/scripts/release_pki.sh DIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: tests/scripts/release_pki.sh DIR" >&2; exit 2; }
mkdir -p "$1"
dir=$(cd "$1" && pwd)
cd "$dir"
exec 3>"$dir/pki.log"

openssl rand -hex 16 >pin.txt
openssl rand -hex 16 >password.txt

mkdir -p ca tokens
: >ca/index.txt
echo 1000 >ca/serial
echo 1000 >ca/crlnumber
cat >ca/ca.cnf <<CONFIG
[ ca ]
default_ca = test_ca
[ test_ca ]
database = $dir/ca/index.txt
serial = $dir/ca/serial
crlnumber = $dir/ca/crlnumber
new_certs_dir = $dir/ca
certificate = $dir/ca.pem
private_key = $dir/ca/ca.key
default_md = sha256
default_days = 2
default_crl_days = 2
policy = any
[ any ]
commonName = supplied
[ signer ]
basicConstraints = CA:FALSE
keyUsage = critical,digitalSignature
extendedKeyUsage = codeSigning
crlDistributionPoints = URI:http://127.0.0.1:9/halvo-release-check.crl
CONFIG
openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days 2 -subj "/CN=Halvo release check CA" \
  -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign \
  -keyout ca/ca.key -out ca.pem 2>&3
openssl req -new -newkey rsa:2048 -nodes -subj "/CN=Halvo Options throw-away test signer" \
  -keyout ca/signer.key -out ca/signer.csr 2>&3
openssl ca -batch -config ca/ca.cnf -extensions signer -notext -in ca/signer.csr -out signer.pem >&3 2>&1
openssl ca -config ca/ca.cnf -gencrl -out signer.crl >&3 2>&1
# The same authority's CRL once it has revoked the signer: a verification against it must fail.
openssl ca -config ca/ca.cnf -revoke signer.pem >&3 2>&1
openssl ca -config ca/ca.cnf -gencrl -out signer-revoked.crl >&3 2>&1
openssl pkey -in ca/signer.key -aes256 -passout file:password.txt -out signer.key

# The token: the key only, as a studio's HSM holds it; the certificate is given as a file.
printf 'directories.tokendir = %s/tokens\nobjectstore.backend = file\nlog.level = ERROR\n' "$dir" >softhsm2.conf
export SOFTHSM2_CONF=$dir/softhsm2.conf
openssl pkcs8 -topk8 -nocrypt -in ca/signer.key -out ca/signer.pk8
softhsm2-util --init-token --free --label halvo-release-check --pin "$(cat pin.txt)" \
  --so-pin "$(openssl rand -hex 8)" >&3
softhsm2-util --import ca/signer.pk8 --token halvo-release-check --label signer --id 01 \
  --pin "$(cat pin.txt)" >&3
rm -f ca/signer.pk8 ca/signer.key

openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days 2 -subj "/CN=Halvo release check TSA" \
  -addext "extendedKeyUsage=critical,timeStamping" -addext "keyUsage=critical,digitalSignature" \
  -keyout tsa.key -out tsa.pem 2>&3
echo 01 >tsaserial
cat >tsa.cnf <<CONFIG
[ tsa ]
default_tsa = tsa_config1
[ tsa_config1 ]
serial = $dir/tsaserial
signer_cert = $dir/tsa.pem
signer_key = $dir/tsa.key
signer_digest = sha256
default_policy = 1.3.6.1.4.1.99999.1
digests = sha1, sha256, sha384, sha512
accuracy = secs:1
ordering = no
tsa_name = no
ess_cert_id_chain = no
ess_cert_id_alg = sha256
CONFIG
