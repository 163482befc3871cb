# A whole seeded team match on `fps play`'s direct road, from a fresh data folder: it must end with the
# rewards and a save.
set(PLAY_TEST_DATA ${CMAKE_CURRENT_BINARY_DIR}/play-test-data)
add_test(NAME fps_play_team_match
         COMMAND sh -c "rm -rf '${PLAY_TEST_DATA}' && '$<TARGET_FILE:fps>' play --direct --seed 7 --data-dir '${PLAY_TEST_DATA}'")
set_tests_properties(fps_play_team_match PROPERTIES
                     TIMEOUT 60
                     PASS_REGULAR_EXPRESSION "Rewards shown: yes; match saved: yes"
                     FAIL_REGULAR_EXPRESSION "did not end|Rewards shown: no|match saved: no")
