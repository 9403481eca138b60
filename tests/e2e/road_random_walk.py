"""Two minutes of random use: menus, dialog buttons, keys and typed text in
every window, with no crash and no window taking more than 5 s to answer.
The seed is random on each run and printed; a failure prints the steps, and
scripts/monkey.sh --seed S replays them (random_walk.py)."""
from random_walk import main

main(default_seconds=120)
