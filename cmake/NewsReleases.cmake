# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the release notes in NEWS, the one place a release is described, and gives the metainfo
# and the Debian changelog their release entries from it. A release in NEWS is
#
#   Tabrill 3.1 (2027-02-01)
#   ========================
#
#   A paragraph, its lines joined.
#
#   - An item, its further lines
#     indented by two.
#
# newest first. Sets, in the caller's scope:
#   TABRILL_RELEASE_DATE           the newest release's date, 2026-12-22
#   TABRILL_RELEASE_DATE_RFC2822   the same at noon UTC, "Tue, 22 Dec 2026 12:00:00 +0000"
#   TABRILL_METAINFO_RELEASES      the <release> elements of every release, newest first
#   TABRILL_DEBIAN_CHANGELOG       a changelog entry for every release, newest first
# and stops the configuration when the newest release is not the project's version.

# "Tue, 22 Dec 2026 12:00:00 +0000" for 2026-12-22 (Zeller's congruence for the weekday).
function(tabrill_rfc2822_noon iso_date out)
  string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" _ "${iso_date}")
  set(year ${CMAKE_MATCH_1})
  math(EXPR month "1${CMAKE_MATCH_2} - 100")
  math(EXPR day "1${CMAKE_MATCH_3} - 100")
  set(y ${year})
  set(m ${month})
  if(m LESS 3)
    math(EXPR m "${m} + 12")
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${day} + (13 * (${m} + 1)) / 5 + ${y} + ${y} / 4 - ${y} / 100 + ${y} / 400) % 7")
  set(weekdays Sat Sun Mon Tue Wed Thu Fri)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  math(EXPR month_index "${month} - 1")
  list(GET months ${month_index} month_name)
  set(${out} "${weekday_name}, ${CMAKE_MATCH_3} ${month_name} ${year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()

function(tabrill_xml_text text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The words of text as lines of at most 76 columns, the first after first_prefix and the rest
# after next_prefix: a changelog line stays within 80 columns.
function(tabrill_wrap text first_prefix next_prefix out)
  string(REGEX MATCHALL "[^ ]+" words "${text}")
  set(result "")
  set(line "${first_prefix}")
  set(fresh TRUE)
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(fresh)
      string(APPEND line "${word}")
      set(fresh FALSE)
    elseif(length GREATER 76)
      string(APPEND result "${line}\n")
      set(line "${next_prefix}${word}")
    else()
      string(APPEND line " ${word}")
    endif()
  endforeach()
  set(${out} "${result}${line}\n" PARENT_SCOPE)
endfunction()

function(tabrill_read_news news_file)
  # Semicolons would split CMake's lists: they travel as a one-character stand-in (ASCII's
  # record separator, so that line lengths hold) and come back at the end.
  string(ASCII 30 semicolon)
  file(READ "${news_file}" news)
  string(REPLACE ";" "${semicolon}" news "${news}")
  string(REPLACE "\n" ";" lines "${news}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${news_file}")
  # Every paragraph and item is gathered whole ("P text" or "I text") before it is written out.
  set(releases "")
  set(versions "")
  set(dates "")
  set(blocks_of "")
  set(block "")
  set(count 0)
  # A trailing blank line closes the last block.
  list(APPEND lines "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^Tabrill ([0-9][0-9.]*) \\(([0-9-]+)\\)$")
      math(EXPR count "${count} + 1")
      set(version_${count} ${CMAKE_MATCH_1})
      set(date_${count} ${CMAKE_MATCH_2})
      set(blocks_${count} "")
      set(block "")
    elseif(line MATCHES "^=+$" OR count EQUAL 0)
      # The underline of a release's title, or text before the first release.
    elseif(line MATCHES "^- (.*)$")
      if(NOT block STREQUAL "")
        list(APPEND blocks_${count} "${block}")
      endif()
      set(block "I ${CMAKE_MATCH_1}")
    elseif(line MATCHES "^ +(.*)$" AND NOT block STREQUAL "")
      string(APPEND block " ${CMAKE_MATCH_1}")
    elseif(line STREQUAL "")
      if(NOT block STREQUAL "")
        list(APPEND blocks_${count} "${block}")
      endif()
      set(block "")
    elseif(block STREQUAL "")
      set(block "P ${line}")
    else()
      string(APPEND block " ${line}")
    endif()
  endforeach()
  if(count EQUAL 0)
    message(FATAL_ERROR "${news_file} has no release: its first line reads 'Tabrill X.Y (YYYY-MM-DD)'")
  endif()
  if(NOT version_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR
            "The newest release in ${news_file} is ${version_1}; the project is ${PROJECT_VERSION}")
  endif()

  set(metainfo "")
  set(changelog "")
  foreach(i RANGE 1 ${count})
    set(description "")
    set(entries "")
    set(in_list FALSE)
    foreach(block IN LISTS blocks_${i})
      string(SUBSTRING "${block}" 0 1 kind)
      string(SUBSTRING "${block}" 2 -1 text)
      tabrill_xml_text("${text}" xml)
      if(kind STREQUAL "I")
        if(NOT in_list)
          string(APPEND description "        <ul>\n")
          set(in_list TRUE)
        endif()
        string(APPEND description "          <li>${xml}</li>\n")
      else()
        if(in_list)
          string(APPEND description "        </ul>\n")
          set(in_list FALSE)
        endif()
        string(APPEND description "        <p>${xml}</p>\n")
      endif()
      tabrill_wrap("${text}" "  * " "    " entry)
      string(APPEND entries "${entry}")
    endforeach()
    if(in_list)
      string(APPEND description "        </ul>\n")
    endif()
    string(APPEND metainfo "    <release version=\"${version_${i}}\" date=\"${date_${i}}\">\n"
           "      <description>\n${description}      </description>\n    </release>\n")
    tabrill_rfc2822_noon(${date_${i}} stamp)
    if(i GREATER 1)
      string(APPEND changelog "\n")
    endif()
    string(APPEND changelog "tabrill (${version_${i}}) unstable; urgency=medium\n\n${entries}\n"
           " -- ${TABRILL_MAINTAINER}  ${stamp}\n")
  endforeach()
  # Without its final line break: the template puts the element on a line of its own.
  string(REGEX REPLACE "\n$" "" metainfo "${metainfo}")
  string(REPLACE "${semicolon}" ";" metainfo "${metainfo}")
  string(REPLACE "${semicolon}" ";" changelog "${changelog}")
  set(TABRILL_RELEASE_DATE ${date_1} PARENT_SCOPE)
  tabrill_rfc2822_noon(${date_1} stamp)
  set(TABRILL_RELEASE_DATE_RFC2822 "${stamp}" PARENT_SCOPE)
  set(TABRILL_METAINFO_RELEASES "${metainfo}" PARENT_SCOPE)
  set(TABRILL_DEBIAN_CHANGELOG "${changelog}" PARENT_SCOPE)
endfunction()
