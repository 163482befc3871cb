# Team matches on every map and weather its weather panel offers, through the menus as a new
# player opens them, over one data folder: each run starts from what the run before it saved, and
# earns what the later ones spend. A new player has 1000 cash, 100 gold and no wins; the winter
# and science-fiction maps open with wins (5, 10), cash (10000, 20000), gold (1000, 2000) or, as
# here, a rewarded video on the map's card; rain costs 3000 cash or 300 gold on one map, snow
# 5000 or 500 on the winter map, and the unlock progress after a match gives rain on every map at
# 3 wins and snow at 7. The checks of each run are in roads.sh (result, rewards and save, no
# balance below zero, the start where the last run ended, the unlocks its wins have earned).
set(ROADS ${CMAKE_CURRENT_LIST_DIR}/roads.sh)
set(ROAD_DIR ${CMAKE_CURRENT_BINARY_DIR}/roads)
# name|options|expectations (comma-separated)
set(ROAD_STEPS
    "1-dirt-sunny|--seed 3 --map dirt|"
    # Two matches' rewards buy the rain of one map.
    "2-industrial-sunny|--seed 3 --map industrial|"
    "3-industrial-rain|--seed 3 --map industrial --weather rain|pressed:RainWithCash,saved:setting rainforindustry=1,saved:setting rainfordirtmap=0"
    # Too few wins and too little cash or gold for a map: the card's video opens it. The same seed
    # over the same folder plays the same, line for line.
    "4-winter-sunny|--seed 3 --map winter|pressed:UnlockNowButtonWinter,unpressed:BuyWithCashButton,saved:setting iswinterunlocked=1,replay"
    "5-scifi|--seed 3 --map scifi|pressed:UnlockNowButtonSciFi,unpressed:BuyWithCashButton,saved:setting scifimapunlocked=1"
    # Rain on the other maps: earned by the wins, or bought on the way.
    "6-dirt-rain|--seed 3 --map dirt --weather rain|"
    "7-winter-rain|--seed 3 --map winter --weather rain|"
    "8-winter-snow|--seed 3 --map winter --weather snow|saved:setting israinmodegameUnlocked=1")
if(FPS_SANITIZE)
  # Several times slower: a new player's first match, then a map opened by its video.
  set(ROAD_STEPS "1-dirt-sunny|--seed 3 --map dirt|"
                 "5-scifi|--seed 3 --map scifi|pressed:UnlockNowButtonSciFi,saved:setting scifimapunlocked=1")
endif()
set(previous "")
foreach(step ${ROAD_STEPS})
  string(REPLACE "|" ";" parts "${step}")
  list(GET parts 0 name)
  list(GET parts 1 options)
  list(LENGTH parts fields)
  set(expects "")
  if(fields GREATER 2)
    list(GET parts 2 expects)
    string(REPLACE "," ";" expects "${expects}")
  endif()
  separate_arguments(options UNIX_COMMAND "${options}")
  set(test fps_play_road_${name})
  if(previous STREQUAL "")
    # The first run of the chain starts a new player.
    add_test(NAME ${test} COMMAND sh -c "rm -rf \"$1\" && shift && exec sh \"$@\"" sh ${ROAD_DIR}
                                  ${ROADS} play $<TARGET_FILE:fps> ${ROAD_DIR} ${name} ${expects}
                                  -- ${options})
  else()
    add_test(NAME ${test} COMMAND sh ${ROADS} play $<TARGET_FILE:fps> ${ROAD_DIR} ${name}
                                  ${expects} -- ${options})
    set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED road_${previous})
  endif()
  set_tests_properties(${test} PROPERTIES FIXTURES_SETUP road_${name} TIMEOUT 600
                       FAIL_REGULAR_EXPRESSION "FAILED")
  set(previous ${name})
endforeach()

# The direct test road: a team match on each map and weather, from a fresh folder.
set(DIRECT_ROADS industrial:sunny industrial:rain dirt:sunny dirt:rain winter:sunny winter:rain
                 winter:snow scifi:)
if(FPS_SANITIZE)
  set(DIRECT_ROADS winter:snow scifi:)
endif()
foreach(road ${DIRECT_ROADS})
  string(REPLACE ":" ";" parts "${road}:")
  list(GET parts 0 map)
  list(GET parts 1 weather)
  set(options --direct --seed 3 --map ${map})
  set(name ${map})
  if(NOT weather STREQUAL "")
    list(APPEND options --weather ${weather})
    set(name ${map}_${weather})
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/roads-direct-${name})
  add_test(NAME fps_play_direct_${name}
           COMMAND sh -c "rm -rf \"$1\" && shift && exec sh \"$@\"" sh ${dir} ${ROADS} play
                   $<TARGET_FILE:fps> ${dir} run -- ${options})
  set_tests_properties(fps_play_direct_${name} PROPERTIES TIMEOUT 300
                       FAIL_REGULAR_EXPRESSION "FAILED")
endforeach()

# `fps play` killed (SIGKILL) at chosen moments of its saves, each followed by a run over what it
# left, which must load the folder and play from the last completed save. A preloaded library
# makes the kill (KillAtSave.cpp); the sanitizer runtime must come first among preloaded
# libraries, so these runs are left to the other builds. In a run over a played folder the
# profile is saved at the match start (the game counted) and at its end (shots, kills, wins,
# rewards), then the ledger.
if(NOT FPS_SANITIZE AND NOT FPS_BUILD_FUZZ)
  add_library(fps_kill_at_save MODULE ${CMAKE_CURRENT_LIST_DIR}/KillAtSave.cpp)
  target_link_libraries(fps_kill_at_save PRIVATE ${CMAKE_DL_LIBS})
  # save|match start kept|match end kept
  set(KILL_RUNS
      # The very first save of a first start, half written; the match start's save flushed but
      # not renamed over the file; the match end's save half written.
      "early|notifications.json:1:half|0|0|PersonalInfo.bin:1:written|0|0|PersonalInfo.bin:2:half|1|0"
      # A stored-settings save of a first start, complete; the ledger half written after the
      # profile's match-end save; the match end's save complete.
      "late|prefs.json:3:renamed|0|0|GameStorePurchases.store:1:half|1|1|PersonalInfo.bin:2:renamed|1|1")
  foreach(run ${KILL_RUNS})
    string(REPLACE "|" ";" parts "${run}")
    list(POP_FRONT parts name)
    set(kills "")
    while(parts)
      list(POP_FRONT parts spec start end)
      list(APPEND kills "${spec}|${start}|${end}")
    endwhile()
    add_test(NAME fps_play_killed_${name}
             COMMAND sh ${ROADS} kills $<TARGET_FILE:fps> $<TARGET_FILE:fps_kill_at_save>
                     ${CMAKE_CURRENT_BINARY_DIR}/roads-killed-${name} 3 ${kills})
    set_tests_properties(fps_play_killed_${name} PROPERTIES TIMEOUT 600
                         FAIL_REGULAR_EXPRESSION "FAILED")
  endforeach()
endif()
