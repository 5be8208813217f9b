find_package(Bullet REQUIRED)
target_include_directories(kestrum_engine SYSTEM PRIVATE ${BULLET_INCLUDE_DIRS})
target_link_libraries(kestrum_engine PRIVATE ${BULLET_DYNAMICS_LIBRARY} ${BULLET_COLLISION_LIBRARY}
                                             ${BULLET_MATH_LIBRARY})
