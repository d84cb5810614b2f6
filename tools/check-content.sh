#!/usr/bin/env bash
# Fails when assets/ differs from what tools/make-content.py writes: a plan changed without
# regenerating, or a generated file edited by hand.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
python3 tools/make-content.py "$out"
status=0
while IFS= read -r -d '' file; do
    relative=${file#"$out"/}
    if ! cmp -s "$file" "assets/$relative"; then
        echo "assets/$relative differs from what tools/make-content.py writes"
        status=1
    fi
done < <(find "$out" -type f -print0 | sort -z)
# Scenes, prefabs and models are all generated: a file the plans no longer write is stale.
for folder in scenes screens prefabs models; do
    while IFS= read -r -d '' file; do
        if [ ! -e "$out/${file#assets/}" ]; then
            echo "$file is not written by tools/make-content.py"
            status=1
        fi
    done < <(find "assets/$folder" -type f -print0 | sort -z)
done
if [ $status -ne 0 ]; then
    echo "Run python3 tools/make-content.py and commit the plans with the files it writes."
    exit 1
fi
echo "content checked"
