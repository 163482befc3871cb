# The hostage-rescue pilot over more seeds than the campaign runs' one: every hostage level
# (6 industrial 1, 10 winter, 18 science fiction, 22 industrial 2, 26 dirt) played to a win from
# a fresh data folder; the bots, the hostages' paths and the fights differ with the seed. Not in
# the sanitizer build, whose campaign runs already play each of these levels once.
if(NOT FPS_SANITIZE)
  foreach(seed 1 2 4 5 6)
    foreach(level 6 10 18 22 26)
      set(dir ${CMAKE_CURRENT_BINARY_DIR}/pilot-hostage-${level}-${seed})
      add_test(NAME fps_play_hostage_${level}_seed_${seed}
               COMMAND sh -c "rm -rf '${dir}' && '$<TARGET_FILE:fps>' play --mode campaign --direct --level ${level} --seed ${seed} --data-dir '${dir}'")
      set_tests_properties(fps_play_hostage_${level}_seed_${seed} PROPERTIES TIMEOUT 300
                           FAIL_REGULAR_EXPRESSION "did not end")
    endforeach()
  endforeach()
endif()
