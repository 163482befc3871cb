# Campaign levels through `fps play --mode campaign --direct`, each from a fresh data folder:
# every mission type on every map and industrial part, played to a win and to a loss (the exit
# code says whether the pilot reached the result it played for).
#   sniper: 5 dirt, 9 industrial 1, 13 winter, 17 science fiction, 25 industrial 2
#   hostage rescue: 6 industrial 1, 10 winter, 18 science fiction, 22 industrial 2, 26 dirt
#   safeguard: 7 winter, 11 science fiction, 15 industrial 2, 19 dirt, 23 industrial 1
#   shelter demolish (to a win only): 4 dirt, 8 science fiction, 12 industrial 2,
#   20 industrial 1, 24 winter
# The sanitizer build, several times slower, plays every win and one loss of each type.
set(CAMPAIGN_TEST_RUNS 5:win 9:win 13:win 17:win 25:win 6:win 10:win 18:win 22:win 26:win 7:win
                       11:win 15:win 19:win 23:win 4:win 8:win 12:win 20:win 24:win 9:lose
                       22:lose 11:lose)
if(NOT FPS_SANITIZE)
  list(APPEND CAMPAIGN_TEST_RUNS 5:lose 13:lose 17:lose 25:lose 6:lose 10:lose 18:lose 26:lose
       7:lose 15:lose 19:lose 23:lose)
endif()
foreach(run ${CAMPAIGN_TEST_RUNS})
  string(REPLACE ":" ";" parts ${run})
  list(GET parts 0 level)
  list(GET parts 1 end)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/campaign-test-data-${level}-${end})
  set(flag "")
  if(end STREQUAL "lose")
    set(flag "--lose")
  endif()
  add_test(NAME fps_play_campaign_${level}_${end}
           COMMAND sh -c "rm -rf '${dir}' && '$<TARGET_FILE:fps>' play --mode campaign --direct --level ${level} ${flag} --seed 3 --data-dir '${dir}'")
  set_tests_properties(fps_play_campaign_${level}_${end} PROPERTIES TIMEOUT 300
                       FAIL_REGULAR_EXPRESSION "did not end")
endforeach()
# The first level of each type plays through its guides to a win, and the report shows them:
# sniper 1 (drag, crosshair, aim and zoom), hostage rescue 2 (look, the lone enemy, the green
# circle, the way markers), safeguard 3 (the shoot guide).
foreach(run IN ITEMS "1|PUT THE CROSSHAIR ON THE ENEMY" "2|This WHITE ARROW guides you"
                     "3|PRESS SHOOT TO FIRE AT THE ENEMY")
  string(REPLACE "|" ";" parts "${run}")
  list(GET parts 0 level)
  list(GET parts 1 guide)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/campaign-test-data-${level}-first)
  add_test(NAME fps_play_campaign_${level}_first_win
           COMMAND sh -c "rm -rf '${dir}' && mkdir -p '${dir}' && '$<TARGET_FILE:fps>' play --mode campaign --direct --level ${level} --seed 3 --data-dir '${dir}/data' > '${dir}/out'; rc=$?; cat '${dir}/out'; [ $rc -eq 0 ] && grep -q '${guide}' '${dir}/out'")
  set_tests_properties(fps_play_campaign_${level}_first_win PROPERTIES TIMEOUT 300
                       FAIL_REGULAR_EXPRESSION "did not end")
endforeach()
# The same seed replays the same run line for line.
set(REPLAY_DIR ${CMAKE_CURRENT_BINARY_DIR}/campaign-replay)
add_test(NAME fps_play_campaign_replays
         COMMAND sh -c "rm -rf '${REPLAY_DIR}' && mkdir -p '${REPLAY_DIR}' && for run in a b; do '$<TARGET_FILE:fps>' play --mode campaign --direct --level 6 --seed 11 --data-dir '${REPLAY_DIR}/'$run > '${REPLAY_DIR}/'$run.txt || exit 1; done && cmp '${REPLAY_DIR}/a.txt' '${REPLAY_DIR}/b.txt'")
set_tests_properties(fps_play_campaign_replays PROPERTIES TIMEOUT 240)
