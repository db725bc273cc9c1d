#!/usr/bin/env bash
# Signs a Windows program with Authenticode (osslsigncode, SHA-256) and verifies the signature,
# the time stamp with it when one was asked for. scripts/release.sh signs through it; it also
# signs a rebuilt program on its own, to compare its digest with a shipped one (docs/RELEASE.md).
#
# Usage: scripts/sign.sh --cert CERT --key KEY [options] --in PROGRAM --out SIGNED
#        scripts/sign.sh --cert CERT --key KEY [options] --check
#   --cert CERT            the certificate (chain), PEM or DER; with a token, a file or the
#                          certificate's PKCS#11 URI (HALVO_SIGN_CERT)
#   --key KEY              the private key: a PEM or DER file, or with --pkcs11-module its PKCS#11
#                          URI, "pkcs11:token=...;object=...;type=private" (HALVO_SIGN_KEY)
#   --pkcs11-module MODULE the token's PKCS#11 library (a vendor's, or SoftHSM's libsofthsm2.so),
#                          reached through OpenSSL's pkcs11 engine (libengine-pkcs11-openssl)
#   --password-fd N        read the key's password, or the token's PIN, from descriptor N
#                          (say --password-fd 3 3<secret-file); or HALVO_SIGN_PASSWORD_FILE names a
#                          file that holds it. It goes to osslsigncode as a file name: this script
#                          never holds it, and a trace (bash -x) shows only the name.
#   --timestamp URL        an RFC 3161 time stamp from the time-stamp authority at URL: the
#                          signature then stays valid after the certificate expires
#   --ca-file FILE         verify against these CA certificates (HALVO_SIGN_CAFILE; else the
#                          system's list)
#   --tsa-ca-file FILE     verify the time stamp against these CA certificates (else the system's)
#   --crl-file FILE        check the certificate's revocation against these CRLs (PEM)
#   --offline              verify without the network: CRL distribution points are not fetched;
#                          without --crl-file the revocation is not checked, and it says so
#   --report FILE          keep osslsigncode's verification report there
#   --check                only check the options and the files they name
# Exit codes: 0 signed and verified, 1 signing or verification failed, 2 wrong options.
set -euo pipefail

me=sign.sh
usage() {
  sed -n '/^# Usage:/,/^# Exit codes/p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}
refuse() {
  echo "$me: $*" >&2
  exit 2
}

cert=${HALVO_SIGN_CERT:-}
key=${HALVO_SIGN_KEY:-}
ca_file=${HALVO_SIGN_CAFILE:-}
module='' timestamp='' tsa_ca_file='' crl_file='' offline=no report='' check=no in='' out=''
password_file=${HALVO_SIGN_PASSWORD_FILE:-}
# A password in the environment shows in every trace and every child's environment.
if [ -n "${HALVO_SIGN_PASSWORD+set}" ]; then
  refuse "HALVO_SIGN_PASSWORD is not read: give the password with --password-fd N or" \
    "in a file that HALVO_SIGN_PASSWORD_FILE names"
fi
while [ $# -gt 0 ]; do
  case $1 in
    --offline) offline=yes; shift ;;
    --check) check=yes; shift ;;
    --cert | --key | --pkcs11-module | --password-fd | --timestamp | --ca-file | --tsa-ca-file | \
      --crl-file | --report | --in | --out)
      [ $# -ge 2 ] || usage
      case $1 in
        --cert) cert=$2 ;;
        --key) key=$2 ;;
        --pkcs11-module) module=$2 ;;
        --password-fd)
          case $2 in '' | *[!0-9]*) refuse "--password-fd takes a descriptor's number, not '$2'" ;; esac
          [ -r "/dev/fd/$2" ] || refuse "--password-fd $2: no such descriptor open for reading"
          password_file=/dev/fd/$2 ;;
        --timestamp) timestamp=$2 ;;
        --ca-file) ca_file=$2 ;;
        --tsa-ca-file) tsa_ca_file=$2 ;;
        --crl-file) crl_file=$2 ;;
        --report) report=$2 ;;
        --in) in=$2 ;;
        --out) out=$2 ;;
      esac
      shift 2 ;;
    *) usage ;;
  esac
done

{ [ -n "$cert" ] && [ -n "$key" ]; } || refuse "signing needs both a certificate (--cert) and a key (--key)"
case $key in
  pkcs11:*) [ -n "$module" ] || refuse "the key $key is on a token: name its library with --pkcs11-module" ;;
  *) [ -z "$module" ] || refuse "--pkcs11-module needs the key's PKCS#11 URI (--key pkcs11:...)" ;;
esac
for file in "$module" "$password_file" "$ca_file" "$tsa_ca_file" "$crl_file"; do
  [ -z "$file" ] || [ -r "$file" ] || refuse "cannot read $file"
done
case $key in pkcs11:*) ;; *) [ -r "$key" ] || refuse "cannot read $key" ;; esac
case $cert in pkcs11:*) [ -n "$module" ] || refuse "the certificate $cert is on a token: name its library with --pkcs11-module" ;;
  *) [ -r "$cert" ] || refuse "cannot read $cert" ;; esac
case $timestamp in '' | http://* | https://*) ;; *) refuse "--timestamp takes an http:// or https:// URL, not '$timestamp'" ;; esac
[ "$check" = no ] || exit 0
{ [ -n "$in" ] && [ -n "$out" ]; } || usage
[ -r "$in" ] || refuse "cannot read $in"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

sign=(osslsigncode sign -h sha256 -n "Halvo Options")
[ -z "$module" ] || sign+=(-pkcs11module "$module")
case $cert in pkcs11:*) sign+=(-pkcs11cert "$cert") ;; *) sign+=(-certs "$cert") ;; esac
sign+=(-key "$key")
[ -z "$password_file" ] || sign+=(-readpass "$password_file")
[ -z "$timestamp" ] || sign+=(-ts "$timestamp")
rm -f "$out"
# Without a password osslsigncode would ask on the terminal: its standard input is empty instead.
if ! "${sign[@]}" -in "$in" -out "$out" </dev/null >"$scratch/sign.txt" 2>&1; then
  rm -f "$out"
  causes="a wrong password or PIN, or a key that is not the certificate's"
  [ -z "$timestamp" ] || causes="$causes, or no time stamp from $timestamp"
  echo "$me: cannot sign $in with $key: $causes (osslsigncode's report below)" >&2
  sed 's/^/    /' "$scratch/sign.txt" >&2
  exit 1
fi

verify=(osslsigncode verify -in "$out")
[ -z "$ca_file" ] || verify+=(-CAfile "$ca_file")
[ -z "$tsa_ca_file" ] || verify+=(-TSA-CAfile "$tsa_ca_file")
[ -z "$crl_file" ] || verify+=(-CRLfile "$crl_file")
if [ "$offline" = yes ]; then
  verify+=(-ignore-cdp)
  if [ -z "$crl_file" ]; then
    verify+=(-ignore-crl)
    echo "$me: offline without --crl-file: the certificate's revocation is not checked" >&2
  fi
fi
report=${report:-$scratch/verify.txt}
if ! "${verify[@]}" </dev/null >"$report" 2>&1; then
  rm -f "$out"
  echo "$me: the signature of $out does not verify (osslsigncode's report below)" >&2
  sed 's/^/    /' "$report" >&2
  exit 1
fi
if [ -n "$timestamp" ] && ! grep -q '^Timestamp Server Signature verification: ok' "$report"; then
  rm -f "$out"
  echo "$me: the signature of $out carries no time stamp that verifies (osslsigncode's report below)" >&2
  sed 's/^/    /' "$report" >&2
  exit 1
fi
echo "signed and verified: $(grep -m1 'Subject:' "$report" | sed 's/^[[:space:]]*//')"
[ -z "$timestamp" ] || echo "time stamp: $(grep -m1 'Timestamp time:' "$report" | sed 's/^[[:space:]]*//')"
