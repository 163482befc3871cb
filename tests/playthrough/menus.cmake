# `fps play` as a player runs it, through the menus, each from a fresh data folder: a result, the
# save written, and no balance below zero.
set(PLAY_CHECKS "grep -q 'Rewards shown: yes; match saved: yes' out && ! grep -Eq 'did not end|road stopped|(cash|gold): -?[0-9]+ -> -' out && grep -q 'file Data/PersonalInfo.bin: new' out")
foreach(run IN ITEMS "menus_team_match|--seed 3|Played 1 of 1"
                     "menus_three_matches|--seed 5 --matches 3|Played 3 of 3. the run ends in .Main_MainMenu_Plix.|^Profile chart series 2: \\(1, [0-9]+\\) \\(2, [0-9]+\\) \\(3, [0-9]+\\)$"
                     "menus_campaign_level|--seed 3 --mode campaign --level 1|Played 1 of 1")
  string(REPLACE "|" ";" parts "${run}")
  list(GET parts 0 name)
  list(GET parts 1 args)
  list(GET parts 2 played)
  # A further line the run prints, where one is checked.
  set(also ".")
  list(LENGTH parts fields)
  if(fields GREATER 3)
    list(GET parts 3 also)
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/play-${name})
  add_test(NAME fps_play_${name}
           COMMAND sh -c "rm -rf '${dir}' && mkdir -p '${dir}' && cd '${dir}' && '$<TARGET_FILE:fps>' play ${args} --data-dir '${dir}/data' > out && ${PLAY_CHECKS} && grep -Eq '${played}' out && grep -Eq '${also}' out")
  set_tests_properties(fps_play_${name} PROPERTIES TIMEOUT 300)
endforeach()
