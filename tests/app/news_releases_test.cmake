# SPDX-License-Identifier: GPL-3.0-or-later
# The metainfo's and the Debian changelog's release entries as read from a NEWS of two releases.
# Run with -DVERSION=3.1 (the newest release: passes) or another version (must stop).
cmake_minimum_required(VERSION 3.25)
set(PROJECT_VERSION ${VERSION})
set(TABRILL_MAINTAINER "The Tabrill developers <t@example.org>")
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/NewsReleases.cmake)
# A file of each run's own, so that the runs for two versions can go side by side.
set(news ${CMAKE_CURRENT_BINARY_DIR}/NEWS.two-releases-${VERSION})
file(WRITE ${news} "Tabrill 3.1 (2027-03-01)
========================

Odds & ends; the <Advisor> speaks.

- A first item that runs on for long enough that the changelog has to wrap it onto a second
  line of its own.
- Two.

Tabrill 3.0 (2026-12-22)
========================

- The first release.
")
tabrill_read_news(${news})

set(expected_metainfo "    <release version=\"3.1\" date=\"2027-03-01\">
      <description>
        <p>Odds &amp; ends; the &lt;Advisor&gt; speaks.</p>
        <ul>
          <li>A first item that runs on for long enough that the changelog has to wrap it onto a second line of its own.</li>
          <li>Two.</li>
        </ul>
      </description>
    </release>
    <release version=\"3.0\" date=\"2026-12-22\">
      <description>
        <ul>
          <li>The first release.</li>
        </ul>
      </description>
    </release>")
set(expected_changelog "tabrill (3.1) unstable; urgency=medium

  * Odds & ends; the <Advisor> speaks.
  * A first item that runs on for long enough that the changelog has to wrap
    it onto a second line of its own.
  * Two.

 -- The Tabrill developers <t@example.org>  Mon, 01 Mar 2027 12:00:00 +0000

tabrill (3.0) unstable; urgency=medium

  * The first release.

 -- The Tabrill developers <t@example.org>  Tue, 22 Dec 2026 12:00:00 +0000
")
foreach(what metainfo changelog)
  string(TOUPPER ${what} upper)
  if(what STREQUAL "metainfo")
    set(got "${TABRILL_METAINFO_RELEASES}")
  else()
    set(got "${TABRILL_DEBIAN_CHANGELOG}")
  endif()
  if(NOT got STREQUAL expected_${what})
    message(FATAL_ERROR "The ${what} entries:\n${got}\nwanted:\n${expected_${what}}")
  endif()
endforeach()
if(NOT TABRILL_RELEASE_DATE STREQUAL "2027-03-01" OR
   NOT TABRILL_RELEASE_DATE_RFC2822 STREQUAL "Mon, 01 Mar 2027 12:00:00 +0000")
  message(FATAL_ERROR "The release date: ${TABRILL_RELEASE_DATE}, ${TABRILL_RELEASE_DATE_RFC2822}")
endif()
