#!/usr/bin/env bash
# The release check of the test command (scripts/test.sh). It works on committed copies of the
# work tree (release.sh refuses a dirty tree, and the check must see that refusal on a script
# that is committed), and shows:
#   - refusals that touch nothing: a dirty tree, --require-tag on an untagged commit, and a
#     --build-dir that is the checkout (or a link to it), a folder above it, $HOME, /, a file, or
#     a folder of other trees;
#   - the same bytes everywhere: two unsigned builds, under umask 022 and 002, other time zones,
#     locales and job counts, at other folder depths, give the same archive, .debug and
#     SHA256SUMS, which lists every file; the archive's files have fixed modes and times and
#     its build information, licences and build id;
#   - signing as studios sign: a key on a SoftHSM token (PKCS#11), its PIN from a descriptor, an
#     RFC 3161 time stamp from a server on 127.0.0.1, verified offline against a CRL file; the
#     signed program has the Authenticode digest of the unsigned build; neither the PIN nor a
#     key's password shows in a trace; a wrong password is one line of the script's words;
#   - the resources: CompanyName, asInvoker, supportedOS, the assembly version; a tagged commit
#     logs "Halvo Options <version>" under Wine, and a dirty tree with VERSION 1.1 builds and
#     names its commit and "modified" in its first log line and its PrivateBuild.
# Runs after the windows stage: the end-to-end cases reuse its driver, stub game and Wine
# prefix (build/windows/e2e). HALVO_MATRIX=full runs them under Wine 10 as well.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
root=$PWD
# shellcheck source=scripts/jobs.sh
. scripts/jobs.sh
jobs=$(halvo_jobs) || exit 1

dir=$root/build/release-check
rm -rf "$dir"
mkdir -p "$dir"
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
pass() { echo "ok: $*"; }
server_pid=
trap '[ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null' EXIT

# --- the committed copies ------------------------------------------------------------------
# The work tree as it is, committed in a clone: git reads the files of the work tree into the
# clone's index, then the clone checks its commit out. The version's tag comes later, after the
# check that --require-tag refuses the commit without it.
checkout=$dir/checkout
git clone -q --shared --no-checkout "$root" "$checkout" &&
  git -C "$checkout" --work-tree="$root" add -A &&
  git -C "$checkout" -c user.name="release check" -c user.email=check@localhost \
    commit -q --allow-empty -m "The work tree of the release check" &&
  git -C "$checkout" reset -q --hard || { echo "cannot commit the work tree into $checkout"; exit 1; }
version=$(sed -n 's/^project(HalvoOptions VERSION \([0-9.]*\) .*/\1/p' "$checkout/CMakeLists.txt")
commit=$(git -C "$checkout" rev-parse --short=12 HEAD)
name=HalvoOptions-$version-win32
release=$checkout/scripts/release.sh

# release_exit LOG ARGS...: runs the clone's release.sh from the clone, prints its exit code.
release_exit() {
  local log=$1; shift
  (cd "$checkout" && "$release" "$@") >"$log" 2>&1
  echo $?
}

# --- refusals ------------------------------------------------------------------------------
touch "$checkout/stray.txt"
rc=$(release_exit "$dir/dirty.txt" --dist "$dir/dirty-dist")
if [ "$rc" = 2 ] && [ ! -e "$dir/dirty-dist/SHA256SUMS" ]; then pass "a dirty tree is refused"
else fail "release.sh on a dirty tree: exit code $rc, not a refusal"; cat "$dir/dirty.txt"; fi
rm "$checkout/stray.txt"

rc=$(release_exit "$dir/untagged.txt" --require-tag --dist "$dir/untagged-dist")
if [ "$rc" = 2 ] && grep -q "v$version" "$dir/untagged.txt" && [ ! -e "$dir/untagged-dist" ]; then
  pass "--require-tag refuses a commit without v$version"
else fail "--require-tag on an untagged commit: exit code $rc"; cat "$dir/untagged.txt"; fi
git -C "$checkout" tag -f "v$version" >/dev/null

# Folders that must survive: each holds a file the refusal must leave, and / is guarded by an
# rm that refuses to run, so that a broken refusal cannot remove what it names. The home
# folder and the checkout's parent hold the marker of a build folder: they are refused for
# what they are, not only for the files they hold.
mkdir -p "$dir/home" "$dir/builds/windows" "$dir/guard"
touch "$dir/home/.profile" "$dir/builds/windows/CMakeCache.txt" "$dir/a-file" \
  "$dir/home/.halvo-release-build" "$dir/.halvo-release-build"
printf '#!/bin/sh\necho "rm $*: refused by the release check" >&2\nexit 97\n' >"$dir/guard/rm"
chmod +x "$dir/guard/rm"
refusals=0
refused_folder() {
  local label=$1 folder=$2 survivor=$3 rc log=$dir/refused-$((refusals += 1)).txt
  rc=$(release_exit "$log" --build-dir "$folder")
  if [ "$rc" = 2 ] && [ -e "$survivor" ] && grep -q 'nothing was removed' "$log"; then
    pass "--build-dir $label is refused"
  else fail "--build-dir $label: exit code $rc, $survivor $([ -e "$survivor" ] && echo kept || echo REMOVED)"
    cat "$log"; fi
}
refused_folder "." . "$checkout/.git/HEAD"
refused_folder "of the checkout's parent" .. "$checkout/.git/HEAD"
HOME=$dir/home refused_folder "\$HOME" "$dir/home" "$dir/home/.profile"
PATH=$dir/guard:$PATH refused_folder / / /etc/passwd
refused_folder "of other trees" "$dir/builds" "$dir/builds/windows/CMakeCache.txt"
refused_folder "of a file" "$dir/a-file" "$dir/a-file"
ln -s "$checkout" "$dir/link-to-checkout"
refused_folder "of a link to the checkout" "$dir/link-to-checkout" "$checkout/.git/HEAD"
if [ -z "$(git -C "$checkout" status --porcelain)" ]; then pass "the checkout is intact"
else fail "the checkout changed:"; git -C "$checkout" status --short; fi

# --- the same bytes everywhere -------------------------------------------------------------
# The second copy lies deeper, builds in a new folder outside it, with another umask, time
# zone, locale and job count.
deep=$dir/deeper/folder/for/the/second
mkdir -p "$deep"
git clone -q --shared "$checkout" "$deep/checkout" || exit 1
first_build=$checkout/build/release
second_build=$deep/build
other_jobs=$((jobs > 1 ? 1 : 2))
(umask 022 && cd "$checkout" && TZ=UTC LC_ALL=C HALVO_JOBS=$jobs \
  scripts/release.sh --dist "$dir/first-dist") >"$dir/first.txt" 2>&1 ||
  { tail -20 "$dir/first.txt"; exit 1; }
(umask 002 && cd "$deep/checkout" && TZ=Pacific/Chatham LC_ALL=de_DE.UTF-8 HALVO_JOBS=$other_jobs \
  scripts/release.sh --build-dir "$second_build" --dist "$deep/dist") >"$dir/second.txt" 2>&1 ||
  { tail -20 "$dir/second.txt"; exit 1; }
for file in "$name.zip" "$name.debug" SHA256SUMS; do
  if cmp -s "$dir/first-dist/$file" "$deep/dist/$file"; then pass "the same bytes: $file"
  else fail "$file differs between the two builds"; fi
done
for file in app/HalvoOptions.exe package/HalvoOptions.exe; do
  cmp -s "$first_build/$file" "$second_build/$file" || fail "$file differs between the two builds"
done
listed=$(awk '{ print $2 }' "$dir/first-dist/SHA256SUMS" | sort)
present=$(find "$dir/first-dist" -mindepth 1 -maxdepth 1 ! -name SHA256SUMS -printf "%f\n" | sort)
if [ "$listed" = "$present" ] && (cd "$dir/first-dist" && sha256sum --quiet -c SHA256SUMS); then
  pass "SHA256SUMS holds every file of the release: $(echo "$listed" | tr '\n' ' ')"
else fail "SHA256SUMS lists \"$listed\", the release holds \"$present\" (or a sum does not match)"; fi

# What the archive holds, with which modes and times.
commit_time=$(git -C "$checkout" log -1 --format=%ct)
# zip keeps even seconds, an odd one rounded up.
stamp=$(TZ=UTC date -d "@$(((commit_time + 1) / 2 * 2))" +%Y%m%d.%H%M%S)
zipinfo -T "$dir/first-dist/$name.zip" "$name/*" >"$dir/zipinfo.txt"
odd=$(awk -v stamp="$stamp" -v exe="$name/HalvoOptions.exe" \
  '$NF == exe { if ($1 != "-rwxr-xr-x" || $7 != stamp) print; next }
   { if ($1 != "-rw-r--r--" || $7 != stamp) print }' "$dir/zipinfo.txt")
if [ -z "$odd" ]; then pass "every archived file: a fixed mode and the commit's time ($stamp)"
else fail "archived files with another mode or time than the commit's $stamp:"; echo "$odd"; fi
for file in ReadMe.txt BUILD-INFO.txt licences/GPL-3.txt licences/GCC-runtime-library-exception-3.1.txt \
  licences/LGPL-2.1.txt licences/gcc-runtime-libraries.txt licences/mingw-w64-runtime-and-winpthreads.txt \
  licences/lzma-sdk.txt; do
  grep -q " $name/$file\$" "$dir/zipinfo.txt" || fail "the archive has no $file"
done
unzip -q "$dir/first-dist/$name.zip" -d "$dir/first-unpacked" || exit 1
info=$dir/first-unpacked/$name/BUILD-INFO.txt
for wanted in "commit: $(git -C "$checkout" rev-parse HEAD)" "compiler: i686-w64-mingw32-g++-posix" \
  "binutils: GNU ld" "mingw-w64 runtime:" "LZMA SDK:" "zip: Zip 3"; do
  grep -q "^$wanted" "$info" || fail "BUILD-INFO.txt has no line \"$wanted...\""
done
build_id() { i686-w64-mingw32-objdump -p "$1" | sed -n 's/^(format RSDS signature \([0-9a-f]*\) .*/\1/p'; }
program_id=$(build_id "$dir/first-unpacked/$name/HalvoOptions.exe")
debug_id=$(build_id "$dir/first-dist/$name.debug")
if [ -n "$program_id" ] && [ "$program_id" = "$debug_id" ] && grep -q "^build id: $program_id" "$info"; then
  pass "the program and its .debug carry one build id ($program_id)"
else fail "build ids: program '$program_id', .debug '$debug_id'"; fi

# --- signing with a key on a token, a time stamp, offline verification --------------------
pki=$dir/pki
tests/scripts/release_pki.sh "$pki" || { echo "cannot make the throw-away keys"; exit 1; }
export SOFTHSM2_CONF=$pki/softhsm2.conf
tests/scripts/timestamp_server.py "$pki/tsa.cnf" "$pki/tsa-port" 300 2>"$pki/tsa.log" &
server_pid=$!
for _ in $(seq 100); do [ -s "$pki/tsa-port" ] && break; sleep 0.1; done
[ -s "$pki/tsa-port" ] || { echo "the time-stamp server did not start"; cat "$pki/tsa.log"; exit 1; }
tsa_url=http://127.0.0.1:$(cat "$pki/tsa-port")/
token_key="pkcs11:token=halvo-release-check;object=signer;type=private"
# The clone's own build folder again: release.sh made it, so it is emptied and used. The trace
# of every script (SHELLOPTS reaches the ones it starts) must not hold the PIN.
(cd "$checkout" && env SHELLOPTS=xtrace scripts/release.sh --require-tag --dist "$dir/signed-dist" \
  --pkcs11-module /usr/lib/softhsm/libsofthsm2.so --key "$token_key" --cert "$pki/signer.pem" \
  --password-fd 3 --timestamp "$tsa_url" --ca-file "$pki/ca.pem" --tsa-ca-file "$pki/tsa.pem" \
  --crl-file "$pki/signer.crl" --offline 3<"$pki/pin.txt") >"$dir/signed.txt" 2>&1 ||
  { tail -30 "$dir/signed.txt"; fail "the release signed with the token's key failed"; }
grep -qF "$(cat "$pki/pin.txt")" "$dir/signed.txt" && fail "the token's PIN shows in the trace"
unzip -q "$dir/signed-dist/$name.zip" -d "$dir/signed-unpacked" || exit 1
program=$dir/signed-unpacked/$name/HalvoOptions.exe
osslsigncode verify -in "$program" -CAfile "$pki/ca.pem" -TSA-CAfile "$pki/tsa.pem" \
  -CRLfile "$pki/signer.crl" -ignore-cdp >"$dir/verify.txt" 2>&1
if grep -q '^Signature verification: ok' "$dir/verify.txt" &&
  grep -q '^Timestamp Server Signature verification: ok' "$dir/verify.txt" &&
  grep -q 'Issuer: /CN=Halvo release check TSA' "$dir/verify.txt" &&
  grep -q '"POST / HTTP/1.[01]" 200' "$pki/tsa.log"; then
  pass "signed with the token's key and time-stamped by $tsa_url: $program verifies"
else fail "the signature or time stamp of the archive's program does not verify:"; cat "$dir/verify.txt"; fi
report=$first_build/package/verify.txt
if grep -q '^Ignored CRL distribution point' "$report" && ! grep -q '^Connecting to' "$report" &&
  grep -q '^Signature CRL verification: ok' "$report"; then
  pass "release.sh verified offline, against the CRL file"
else fail "release.sh's verification fetched a CRL or checked none:"; cat "$report"; fi
osslsigncode verify -in "$first_build/package/HalvoOptions.exe" -CAfile "$pki/ca.pem" >/dev/null 2>&1 &&
  fail "the unsigned program verifies: the signature checks prove nothing"

# The signed program is the reproducible one plus its signature: the second build, signed with
# the key file (its password in a file that a variable names, under a trace), has its digest.
HALVO_SIGN_PASSWORD_FILE=$pki/password.txt env SHELLOPTS=xtrace scripts/sign.sh --cert "$pki/signer.pem" \
  --key "$pki/signer.key" --ca-file "$pki/ca.pem" --crl-file "$pki/signer.crl" --offline \
  --in "$second_build/package/HalvoOptions.exe" --out "$dir/second-signed.exe" >"$dir/second-signed.txt" 2>&1 ||
  { cat "$dir/second-signed.txt"; fail "signing with the key file failed"; }
grep -qF "$(cat "$pki/password.txt")" "$dir/second-signed.txt" && fail "the key's password shows in the trace"
digests=$(for file in "$program" "$dir/second-signed.exe"; do
  osslsigncode verify -in "$file" -ignore-crl -CAfile "$pki/ca.pem" 2>/dev/null | grep 'Current message digest'
done | sort -u | wc -l)
if [ "$digests" = 1 ]; then pass "the signed program has the Authenticode digest of the unsigned build"
else fail "the signed program's digest differs from the unsigned build's"; fi

# The CRL file decides: against a CRL that revokes the signer, the signature does not verify.
HALVO_SIGN_PASSWORD_FILE=$pki/password.txt scripts/sign.sh --cert "$pki/signer.pem" --key "$pki/signer.key" \
  --ca-file "$pki/ca.pem" --crl-file "$pki/signer-revoked.crl" --offline \
  --in "$second_build/package/HalvoOptions.exe" --out "$dir/revoked.exe" >/dev/null 2>"$dir/revoked.err"
rc=$?
if [ "$rc" = 1 ] && [ ! -e "$dir/revoked.exe" ] && grep -q '^sign.sh: the signature of .* does not verify' "$dir/revoked.err"; then
  pass "a certificate that the CRL file revokes does not verify"
else fail "a revoked certificate: exit code $rc"; cat "$dir/revoked.err"; fi
HALVO_SIGN_PASSWORD=secret scripts/sign.sh --cert "$pki/signer.pem" --key "$pki/signer.key" --check \
  >"$dir/environment-password.txt" 2>&1
rc=$?
[ "$rc" = 2 ] && ! grep -q secret "$dir/environment-password.txt" ||
  fail "a password in HALVO_SIGN_PASSWORD: exit code $rc, not a refusal"

# A wrong password: one line in the script's words, osslsigncode's report indented below it,
# nothing published.
printf 'not-the-password\n' >"$dir/wrong-password.txt"
(cd "$checkout" && HALVO_SIGN_PASSWORD_FILE=$dir/wrong-password.txt scripts/release.sh \
  --build-dir "$dir/wrong-password-build" --dist "$dir/wrong-password-dist" --cert "$pki/signer.pem" \
  --key "$pki/signer.key" --ca-file "$pki/ca.pem") >/dev/null 2>"$dir/wrong-password.err"
rc=$?
first_line=$(head -n1 "$dir/wrong-password.err")
own_lines=$(grep -vc '^    ' "$dir/wrong-password.err")
if [ "$rc" = 1 ] && [ "$own_lines" = 1 ] && [[ $first_line == "sign.sh: cannot sign "*"signer.key: a wrong password"* ]] &&
  [ ! -e "$dir/wrong-password-dist/SHA256SUMS" ]; then
  pass "a wrong password: $first_line"
else fail "a wrong password: exit code $rc, $own_lines lines of its own:"; cat "$dir/wrong-password.err"; fi

# --- the resources -------------------------------------------------------------------------
# resources FILE: the program's resources as windres writes them out.
resources() { i686-w64-mingw32-windres -i "$1" -O rc 2>/dev/null; }
resources "$program" >"$dir/signed.rc"
for wanted in '"CompanyName", "The Halvo Options developers"' 'level=""asInvoker""' \
  '{35138b9a-5d96-4fbd-8e2d-a2440225f93a}' '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}' \
  "name=\"\"Halvo.HalvoOptions\"\" version=\"\"$version.0\"\""; do
  grep -qF "$wanted" "$dir/signed.rc" || fail "the released program's resources lack $wanted"
done
grep -q PrivateBuild "$dir/signed.rc" && fail "the program of a tagged commit calls itself a private build"

# A tree with VERSION 1.1 and an uncommitted change: it builds, and names its commit and
# "modified".
sed -i 's/^project(HalvoOptions VERSION [0-9.]*/project(HalvoOptions VERSION 1.1/' "$checkout/CMakeLists.txt"
(cd "$checkout" && scripts/release.sh --allow-dirty --build-dir "$dir/dirty-build" \
  --dist "$dir/dirty-build-dist") >"$dir/dirty-build.txt" 2>&1 ||
  { tail -20 "$dir/dirty-build.txt"; fail "VERSION 1.1 does not build"; }
git -C "$checkout" checkout -q CMakeLists.txt
dirty_program=$dir/dirty-build/package/HalvoOptions.exe
resources "$dirty_program" >"$dir/dirty.rc"
for wanted in 'FILEVERSION 1, 1, 0, 0' '"FileVersion", "1.1"' "\"PrivateBuild\", \"$commit modified\"" \
  'version=""1.1.0.0""'; do
  grep -qF "$wanted" "$dir/dirty.rc" || fail "the VERSION 1.1 build of a dirty tree: its resources lack $wanted"
done

# The signed program and the dirty one open the dialog and name themselves in the log's first
# line; under Wine 10 as well with the full matrix.
first_log_line() {
  local generation=$1 program=$2 work=$3 prefix=$root/build/windows/e2e/work/wineprefix
  [ "$generation" = wine8 ] || prefix=$prefix-$generation
  HALVO_E2E_PREFIX=$prefix e2e/run_e2e.sh --wine "$generation" --options "$program" \
    --driver build/windows/e2e/HalvoDriver.exe --stub build/windows/e2e/Halvo.exe \
    --work "$work" english no_d3dx9_30 >"$work.txt" 2>&1 || { cat "$work.txt" >&2; return 1; }
  head -n1 "$work/cases/no_d3dx9_30/logfile.txt" 2>/dev/null | tr -d '\r'
}
generations=wine8
[ "${HALVO_MATRIX:-}" != full ] || generations="wine8 wine10"
for generation in $generations; do
  for build in "signed:$program:Halvo Options $version" \
    "dirty:$dirty_program:Halvo Options 1.1 ($commit modified)"; do
    label=${build%%:*} rest=${build#*:}
    line=$(first_log_line "$generation" "${rest%%:*}" "$dir/e2e-$label-$generation") ||
      { fail "the $label program's end-to-end cases under $generation"; continue; }
    if [ "$line" = "${rest#*:}" ]; then pass "$generation, the $label program's first log line: $line"
    else fail "$generation: the $label program's first log line is \"$line\", not \"${rest#*:}\""; fi
  done
done

[ $failures -eq 0 ] && echo "release check: every check passed"
[ $failures -eq 0 ]
