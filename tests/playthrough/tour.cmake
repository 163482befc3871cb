# The menu roads beyond the match through `fps play`: the language chosen before the first match,
# the home's panels visited after it, and a second run over the same folder that finds what the
# first one changed. Balances are never below zero on any line a panel prints.
set(TOUR_DIR ${CMAKE_CURRENT_BINARY_DIR}/play-tour)
set(TOUR_FPS "'$<TARGET_FILE:fps>' play --data-dir '${TOUR_DIR}/data'")
set(TOUR_SOUND "grep -q 'Rewards shown: yes; match saved: yes' OUT && ! grep -Eq 'did not end|road stopped|tour stopped|(cash|gold):? -[0-9]|-> -[0-9]' OUT")
# A profile row's label in Hindi ("TOTAL KILLS"), as the glyph fixing turns it for the game's
# font: its conjunct becomes one glyph of the font's own.
set(TOUR_HINDI_ROW "Profile row कुल हयाएँ:")

string(REPLACE "OUT" "first.out" checks "${TOUR_SOUND}")
string(APPEND checks
       " && grep -q 'Language: Hindi chosen on the language panel; now Hindi' first.out"
       " && grep -Eq 'Arsenal: the (Scar|AR15|Sniper) upgraded with (cash|gold|a video): 5% -> 33%' first.out"
       " && grep -Eq 'Arsenal: a grenade bought with (cash|a video): [0-9]+ -> [0-9]+ in stock' first.out"
       " && grep -Eq 'Gun catalogue, snipers: .+: impact [0-9]+/100' first.out"
       " && grep -Eq 'Offers: a reward package watched: [+][0-9]+ ' first.out"
       " && grep -Eq 'Offers: the special offer watched: [+][0-9]+ ' first.out"
       " && grep -Eq 'Profile: name .+ -> .Tour Pilot., avatar avatar_0 -> avatar_1' first.out"
       " && grep -Fq '${TOUR_HINDI_ROW}' first.out"
       " && grep -Fq 'Layout editor: moved and saved, LayoutJump at (1500, 700)' first.out"
       " && grep -Eq 'Settings: graphics [A-Za-z]+ -> LowGraphics' first.out")
add_test(NAME fps_play_tour_first
         COMMAND sh -c "rm -rf '${TOUR_DIR}' && mkdir -p '${TOUR_DIR}' && cd '${TOUR_DIR}' && ${TOUR_FPS} --seed 3 --language hindi --visit arsenal,offers,profile,layout,settings > first.out && ${checks}")
set_tests_properties(fps_play_tour_first PROPERTIES TIMEOUT 300 FIXTURES_SETUP tour_folder)

# The second run chooses nothing again: the language, the layout, the settings, the name and the
# purchases are the ones the first run left.
string(REPLACE "OUT" "second.out" checks "${TOUR_SOUND}")
string(APPEND checks
       " && grep -Fq '${TOUR_HINDI_ROW}' second.out"
       " && ! grep -q 'Language:' second.out"
       " && grep -Fq 'Touch controls in the match, on a 1280x720 screen: JumpButton at (1000, 467)' second.out"
       " && grep -Fq 'Layout editor: LayoutJump at (1500, 700)' second.out"
       " && grep -Eq 'Settings: graphics LowGraphics, ' second.out"
       " && grep -Eq 'Profile: name .Tour Pilot., avatar avatar_1$' second.out"
       " && grep -Eq 'Arsenal: the (Scar|AR15|Sniper) panel at 33%' second.out"
       " && kept=$(sed -En 's/.*a grenade bought with [a-z ]+: [0-9]+ -> ([0-9]+) in stock.*/\\1/p' first.out)"
       " && found=$(sed -En 's/.*a grenade bought with [a-z ]+: ([0-9]+) -> .*/\\1/p' second.out)"
       " && test -n \"$kept\" && test \"$kept\" = \"$found\"")
add_test(NAME fps_play_tour_second
         COMMAND sh -c "cd '${TOUR_DIR}' && ${TOUR_FPS} --seed 4 --visit arsenal,profile,layout,settings > second.out && ${checks}")
set_tests_properties(fps_play_tour_second PROPERTIES TIMEOUT 300 FIXTURES_REQUIRED tour_folder)

if(NOT FPS_SANITIZE)
  # A third run takes another language through the settings, where a returning player finds the
  # language panel; the match's texts follow it.
  string(REPLACE "OUT" "third.out" checks "${TOUR_SOUND}")
  string(APPEND checks
         " && grep -q 'Language: English chosen on the language panel; now English' third.out"
         " && grep -Fq 'Profile row TOTAL KILLS:' third.out && ! grep -Fq '${TOUR_HINDI_ROW}' third.out")
  add_test(NAME fps_play_tour_third
           COMMAND sh -c "cd '${TOUR_DIR}' && ${TOUR_FPS} --seed 5 --language english --visit profile > third.out && ${checks}")
  set_tests_properties(fps_play_tour_third PROPERTIES TIMEOUT 300 FIXTURES_REQUIRED tour_folder
                       DEPENDS fps_play_tour_second)

  # The skin offer a won campaign level leads to, taken with a video; the arsenal then shows the
  # skin in use and open.
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/play-tour-skins)
  add_test(NAME fps_play_tour_skin_offer
           COMMAND sh -c "rm -rf '${dir}' && mkdir -p '${dir}' && cd '${dir}' && '$<TARGET_FILE:fps>' play --mode campaign --level 1 --seed 3 --visit skins,arsenal --data-dir '${dir}/data' > out && grep -Eq 'Skin offer: N E W   S K I N, .+; the (Scar|AR15|Sniper) is shown' out && grep -Fq 'Skin offer: C O N G R A T U L A T I O N S ! S K I N   U N L O C K E D   S U C C E S S F U L L Y !' out && grep -Eq 'Arsenal: the (Scar|AR15|Sniper) panel at [0-9]+%, skin 1 in use [(]skin 1 open, skin 2 locked' out")
  set_tests_properties(fps_play_tour_skin_offer PROPERTIES TIMEOUT 300)

  # What cannot apply is refused with a message and exit code 2, and nothing is saved.
  set(n 0)
  foreach(refused IN ITEMS "--visit nowhere" "--visit skins" "--mode campaign --lose --visit skins"
                           "--language klingon" "--direct --visit arsenal" "--direct --language hindi"
                           "--mode campaign --direct --visit profile" "--visit profile,profile")
    math(EXPR n "${n} + 1")
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/play-tour-refused-${n})
    add_test(NAME fps_play_tour_refused_${n}
             COMMAND sh -c "rm -rf '${dir}' && mkdir -p '${dir}' && cd '${dir}' && { '$<TARGET_FILE:fps>' play ${refused} --data-dir '${dir}/data' 2> err; test $? -eq 2; } && grep -q 'fps play: ' err && test -z \"$(ls -A '${dir}/data' 2>/dev/null)\"")
  endforeach()
endif()
