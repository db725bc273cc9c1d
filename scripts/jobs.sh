# Sourced by the scripts that build, test or fuzz: how many jobs they run at once. As many as
# the machine has processors (nproc), unless HALVO_JOBS names another number, fewer on a
# machine that others share.

# halvo_jobs: prints the number; fails with a message when HALVO_JOBS is not one above 0.
halvo_jobs() {
  local count=${HALVO_JOBS:-$(nproc)}
  case $count in
    '' | *[!0-9]* | 0*) echo "HALVO_JOBS must be a number above 0, not '$count'" >&2; return 1 ;;
  esac
  echo "$count"
}
