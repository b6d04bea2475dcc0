-- Rows every program database needs, as the central database holds them
-- (positive identifiers). local.sql turns them into a local database's copies.
-- The identity rows ('databaseID', 'sync_databaseID') are written by the
-- create command, which makes a new identity for every database.
--
-- Rows that the upgrade of an older database adds carry the version that
-- adds them, so that a 1.60 database taken through the upgrade can be
-- compared with these rows.

INSERT INTO s_database (parameter, waarde) VALUES ('database_version', '1.80');

-- One row per pair of tables that an easy-SQL statement joins.
INSERT INTO s_join_condities (tabel1, tabel2, conditie) VALUES
    ('activex', 'activex_setting', 'activex.activexID = activex_setting.activexID'),
    ('activex', 'datainterpretatie', 'activex.activexID = datainterpretatie.kolomweergaveID'),
    ('activex', 'parameter_activex', 'activex.activexID = parameter_activex.activexID'),
    ('activex', 'weergavepatroon', 'activex.activexID = weergavepatroon.activexID'),
    ('boorstaattemplate', 'template', 'boorstaattemplate.boorstaattemplateID = template.boorstaattemplateID'),
    ('criterium', 'criteriumeenheid', 'criterium.criteriumID = criteriumeenheid.criteriumID'),
    ('criterium', 'datainterpretatie', 'criterium.criteriumID = datainterpretatie.criteriumID'),
    ('criterium', 'rorudoz', 'criterium.criteriumID = rorudoz.criteriumID'),
    ('criteriumeenheid', 'data_criteriumeenheid', 'criteriumeenheid.criteriumeenheidID = data_criteriumeenheid.criteriumeenheidID'),
    ('criteriumeenheid', 'rorudoz_eenheid_weergave', 'criteriumeenheid.criteriumeenheidID = rorudoz_eenheid_weergave.criteriumeenheidID'),
    ('data_criteriumeenheid', 'datainterpretatie', 'data_criteriumeenheid.datainterpretatieID = datainterpretatie.datainterpretatieID'),
    ('data_object', 'datadefinitie', 'data_object.datadefinitieID = datadefinitie.datadefinitieID'),
    ('data_object', 'ref_type', 'data_object.typeID = ref_type.typeID'),
    ('data_template', 'datarepresentatie', 'data_template.datarepresentatieID = datarepresentatie.datarepresentatieID'),
    ('datadefinitie', 'datainterpretatie', 'datadefinitie.datadefinitieID = datainterpretatie.datadefinitieID'),
    ('datadefinitie', 'datarepresentatie', 'datadefinitie.datadefinitieID = datarepresentatie.datadefinitieID'),
    ('datadefinitie', 'ref_orientatie', 'datadefinitie.data_orientatieID = ref_orientatie.orientatieID'),
    ('datadefinitie', 'rorudoz_datadefinitie', 'datadefinitie.datadefinitieID = rorudoz_datadefinitie.datadefinitieID'),
    ('parameter', 'ref_parameter', 'parameter.parameterID = ref_parameter.parameterID'),
    ('parameter', 'template', 'parameter.templateID = template.templateID'),
    ('parameter_activex', 'template', 'parameter_activex.templateID = template.templateID'),
    ('ref_type', 'waardenlijst', 'ref_type.typeID = waardenlijst.typeID'),
    ('rorudoz', 'rorudoz_datadefinitie', 'rorudoz.rorudozID = rorudoz_datadefinitie.rorudozID'),
    ('rorudoz', 'rorudoz_eenheid_weergave', 'rorudoz.rorudozID = rorudoz_eenheid_weergave.rorudozID'),
    ('rorudoz_eenheid_weergave', 'weergavepatroon', 'rorudoz_eenheid_weergave.weergavepatroonID = weergavepatroon.weergavepatroonID');

INSERT INTO gebruikersgroep (gebruikersgroepID, naam, beveiligingsniveau) VALUES
    (1, 'projectlid', 1),
    (2, 'projectleider', 2);

-- Orientation of a criterion's conditions and of a data definition's data:
-- 1 conditions are expressions over layered data, 2 literal values, 3 points.
INSERT INTO ref_orientatie (orientatieID, orientatie) VALUES
    (1, 'HORIZONTAAL'),
    (2, 'VERTICAAL'),
    (3, 'PUNT');

-- Value types of data objects and of template parameters (2 whole number,
-- 3 decimal number, 4 text, 5 true/false, 6 font). Value lists get new
-- types above these.
INSERT INTO ref_type (typeID, type, omschrijving) VALUES
    (1, 'char', 'Tekst, bijvoorbeeld een code of eenheid'),
    (2, 'int', 'Geheel getal'),
    (3, 'string', 'Tekst'),
    (4, 'woord', 'Woord of tekst van een instelling'),
    (5, 'bool', 'Waar of onwaar'),
    (6, 'font', 'Lettertype'),
    (7, 'kenmerkgroep', 'Een groep waarin andere kenmerken kunnen zitten'), -- 1.60
    (8, 'float', 'Decimaal getal'),
    (9, 'double', 'Decimaal getal met dubbele precisie'),
    (10, 'date/time', 'Datum en tijd');

-- The plug-ins. Column display 9 draws the borehole measurements.
INSERT INTO activex (activexID, type_cd, naam, omschrijving, clsid) VALUES
    (1, 'TEMPLATE', 'XML', 'Inlezen boringen uit XML bestand', 'XML.TalvenorTemplate.1'),
    (2, 'TEMPLATE', 'Tarvik boringen', 'Inlezen boringen en sonderingen uit Tarvik database', 'TarvikSbb5.TalvenorTemplate.1'),
    (3, 'TEMPLATE', 'Tarvik sonderingen', 'Inlezen sonderingen uit Tarvik database', 'TarvikSondering.TalvenorTemplate.1'),
    (4, 'WEERGAVE_PATROON', 'SBB5', 'SBB5 lithologie symbolen', 'Var5Ozizeze.WeergavePatroon.1'),
    (5, 'WEERGAVE_PATROON', 'NEN 5104', 'NEN 5104 symbolen', 'DER5104AdiduviDazovizev.WeergavePatroon.1'),
    (6, 'KOLOM_WEERGAVE', 'Lagen kolom', 'Weergave van lagen', 'LagenKolom.KolomWeergave.1'),
    (7, 'KOLOM_WEERGAVE', 'Tekst kolom', 'Weergave van kenmerken als tekst', 'TekstKolom.KolomWeergave.1'),
    (8, 'KOLOM_WEERGAVE', 'Boorgat inrichting kolom', 'Weergave van filters en omstortingen', 'BoorgatInrichtingKolom.KolomWeergave.1'),
    (9, 'KOLOM_WEERGAVE', 'Analoge kolom', 'Weergave van meetcurven', 'AnalogeKolom.KolomWeergave.1'),
    (10, 'KOLOM_WEERGAVE', 'Yschaal kolom', 'Verticale schaal van het profiel', 'YSchaalKolom.KolomWeergave.1'),
    (22, 'KOLOM_WEERGAVE', 'Symbolen kolom', 'Weergave van symbolen', 'SymbolenKolom.KolomWeergave.1'), -- 1.75
    (23, 'KOLOM_WEERGAVE', 'Staven kolom', 'Weergave van overlappende dieptegegevens', 'StavenKolom.KolomWeergave.1'), -- 1.76
    (24, 'TEMPLATE', 'GEF', 'Inlezen sonderingen uit GEF bestand', 'Sondix.TalvenorTemplate.1'), -- 1.79
    (25, 'TEMPLATE', 'LAS', 'Inlezen boorgatmetingen uit LAS bestand', 'LAS.TalvenorTemplate.1'); -- 1.79

-- Profile-template parameters: the code is the settings code, the type a
-- ref_type row, the factor scales a stored whole number for display.
INSERT INTO ref_parameter (parameterID, parameter_code, typeID, parameter_naam, parameter_multiply_fact, parameter_omschrijving) VALUES
    (1, 'INI_X_SIZE', 2, 'Papierbreedte', NULL, 'Breedte van het papier'),
    (2, 'INI_Y_SIZE', 2, 'Papierhoogte', NULL, 'Hoogte van het papier'),
    (3, 'INI_USER_X_SIZE', 2, 'Breedte gebruikerspapier', NULL, 'Breedte van het papier van de gebruiker, gecentreerd op het papier'),
    (4, 'INI_USER_Y_SIZE', 2, 'Hoogte gebruikerspapier', NULL, 'Hoogte van het papier van de gebruiker'),
    (5, 'INI_SCALE', 2, 'Schaalmodus', NULL, '101=vaste schaal; 102=profiel passend op papierbreedte'),
    (200, 'PROFIEL_HEADERFOOTER_MODE', 2, 'Kop- en voettekst', NULL, '1=rondom profiel; 2=op elke pagina'), -- 1.73
    (201, 'PROFIEL_HEADER', 4, 'Koptekst', NULL, 'De koptekst van het profiel (leeglaten voor weglaten koptekst)'), -- 1.72
    (202, 'PROFIEL_HEADER_LOGO', 4, 'Logo bij koptekst', NULL, 'Plaatje dat bij koptekst weergegeven moet worden. Lokatie van bestand (bmp, gif, jpg) of Orvel voor Orvel-logo)'), -- 1.72
    (203, 'PROFIEL_HEADER_FONT', 6, 'Lettertype koptekst', NULL, 'Lettertype van de koptekst bij het profiel'), -- 1.72
    (204, 'PROFIEL_FOOTER', 4, 'Voettekst', NULL, 'De voettekst van het profiel (leeglaten voor weglaten voettekst)'), -- 1.72
    (205, 'PROFIEL_FOOTER_FONT', 6, 'Lettertype voettekst', NULL, 'Lettertype van de voettekst bij het profiel'), -- 1.72
    (206, 'INI_PROFIEL_HEADERLOGOHEIGHT', 2, 'Hoogte van koptekst logo', NULL, 'Hoogte van af te drukken logo. 0=autoschaling (even hoog als koptekst)'), -- 1.74
    (511, 'INI_OUTER_LEFT_MARGE', 2, 'Buitenmarge links', NULL, 'Buitenste marge aan de linkerkant'),
    (512, 'INI_OUTER_RIGHT_MARGE', 2, 'Buitenmarge rechts', NULL, 'Buitenste marge aan de rechterkant'),
    (513, 'INI_OUTER_TOP_MARGE', 2, 'Buitenmarge boven', NULL, 'Buitenste marge aan de bovenkant'),
    (514, 'INI_OUTER_BOTTOM_MARGE', 2, 'Buitenmarge onder', NULL, 'Buitenste marge aan de onderkant'),
    (521, 'INI_INNER_LEFT_MARGE', 2, 'Binnenmarge links', NULL, 'Binnenste marge aan de linkerkant'),
    (522, 'INI_INNER_RIGHT_MARGE', 2, 'Binnenmarge rechts', NULL, 'Binnenste marge aan de rechterkant'),
    (523, 'INI_INNER_TOP_MARGE', 2, 'Binnenmarge boven', NULL, 'Binnenste marge aan de bovenkant'),
    (524, 'INI_INNER_BOTTOM_MARGE', 2, 'Binnenmarge onder', NULL, 'Binnenste marge aan de onderkant'),
    (601, 'INI_X_AS_DISTURBANCE', 5, 'Kolombreedte meetellen?', NULL, 'Tellen de breedtes van de locaties mee in de afstanden langs de x-as?'),
    (602, 'INI_X_AS_SCALE', 2, 'Horizontale schaal', NULL, 'Noemer van de horizontale schaal'),
    (603, 'X_DISTANCE_LEFT', 2, 'Afstand eerste kolom vanaf rand profiel', NULL, 'De ruimte tussen de linkerkant van het profiel en het eerste locatierecord'), -- 1.60 renames ZERO_X_DISTANCE
    (604, 'INI_Y_AS_SCALE', 2, 'Verticale schaal', NULL, 'Noemer van de verticale schaal'),
    (605, 'INI_LOCATION_COLUMN_WIDTH', 2, 'Kolombreedte locatie', NULL, 'Breedte van de kolom van een locatie'),
    (606, 'INI_X_SCALE_AUTOMATIC', 5, 'Horizontale schaal automatisch?', NULL, 'Wordt de horizontale schaal automatisch bepaald?'),
    (607, 'INI_Y_SCALE_AUTOMATIC', 5, 'Verticale schaal automatisch?', NULL, 'Wordt de verticale schaal automatisch bepaald?'),
    (608, 'INI_MIN_DEPTH', 2, 'Bovendiepte', NULL, 'Bovenste diepte van het profiel in duizendsten van een meter'),
    (609, 'INI_MAX_DEPTH', 2, 'Onderdiepte', NULL, 'Onderste diepte van het profiel in duizendsten van een meter'),
    (610, 'INI_MIN_WIDTH', 2, 'Minimale breedte', NULL, 'Wordt afgetrokken van de afstanden langs de x-as'),
    (611, 'INI_MAX_WIDTH', 2, 'Maximale breedte', NULL, 'Maximale breedte langs de x-as'),
    (612, 'X_DISTANCE_RIGHT', 2, 'Afstand laatste kolom vanaf rand profiel', '0.01', 'De ruimte die tussen de rechterkant van het profiel en het laatste locatierecord zit in mm''s.'), -- 1.60
    (702, 'INI_FORCE_NAP', 5, 'NAP-lijn forceren?', NULL, 'Bepaalt hoe de referentielijn geplaatst en getekend wordt'),
    (703, 'INI_FORCE_MAAIVELD', 5, 'Maaiveld forceren?', NULL, 'Beperkt het dieptebereik tot het laagste en hoogste maaiveld'),
    (800, 'INI_WIZ_PAPIERINSTELLING_KEUZE', 2, 'Keuze papierinstelling', NULL, '1=printer; 2=papier passend op profiel; 3=eigen formaat'),
    (801, 'INI_WIZ_XSCHAALINSTELLING_KEUZE', 2, 'Keuze horizontale schaal', NULL, 'Keuze van de horizontale schaal in de wizard'),
    (802, 'INI_WIZ_YSCHAALINSTELLING_KEUZE', 2, 'Keuze verticale schaal', NULL, 'Keuze van de verticale schaal in de wizard'),
    (850, 'INI_SHOW_KOLOMKOPPEN', 5, 'Kolomkoppen weergeven?', NULL, 'Wilt u de kolomkoppen weergeven?'),
    (851, 'INI_KOLOMKOPPEN_ORIENTATIE', 2, 'Kolomkoppen orientatie', NULL, '1=verticaal; 2=horizontaal; 3=diagonaal (links); 4=diagonaal (rechts)'),
    (852, 'INI_KOLOMKOPPEN_FONT', 6, 'Kolomkoppen font', NULL, 'Specificeer het lettertype van de kolomkoppen'),
    (860, 'INI_SHOW_OBJECTNUMMERS', 5, 'Objectnummers weergeven?', NULL, 'Wilt u de de objectnummers weergeven?'), -- 1.7
    (861, 'INI_OBJECTNUMMERS_ORIENTATIE', 2, 'Objectnummers orientatie', NULL, '1=verticaal; 2=horizontaal; 3=diagonaal (links); 4=diagonaal (rechts)'), -- 1.7
    (862, 'INI_OBJECTNUMMERS_FONT', 6, 'Objectnummers font', NULL, 'Specificeer het lettertype van de kolomkoppen'), -- 1.7
    (900, 'INI_PV_IS_VIEWER', 5, 'Alleen bekijken?', NULL, 'Mag het profiel alleen bekeken worden?'),
    (901, 'INI_PV_START_WIZARD', 5, 'Wizard starten?', NULL, 'Mag de wizard gestart worden?'),
    (902, 'INI_PV_MAY_CHANGE_LOOK', 5, 'Weergave wijzigen?', NULL, 'Mag de weergave van het profiel gewijzigd worden?'),
    (903, 'INI_PV_MAY_CHANGE_DATA', 5, 'Gegevens wijzigen?', NULL, 'Mogen de gegevens gewijzigd worden?'),
    (904, 'INI_PV_MAY_CHANGE_GLOBAL_PATTERN', 5, 'Globaal patroon wijzigen?', NULL, 'Mag het globale weergavepatroon gewijzigd worden?'),
    (905, 'INI_PV_MAY_CHANGE_SCALE', 5, 'Schaal wijzigen?', NULL, 'Mag de schaal gewijzigd worden?'),
    (906, 'INI_PV_MAY_CHANGE_PAPERSIZE', 5, 'Papierformaat wijzigen?', NULL, 'Mag het papierformaat gewijzigd worden?'),
    (907, 'INI_PV_MAY_CHANGE_RORUDOZ', 5, 'Legenda wijzigen?', NULL, 'Mogen de legenda''s gewijzigd worden?'),
    (909, 'INI_PV_MAY_CHANGE_DIVERS_PROPERTIES', 5, 'Overige eigenschappen wijzigen?', NULL, 'Mogen de overige eigenschappen gewijzigd worden?'),
    (910, 'INI_PV_TEMPLATE_COMPONENT', 4, 'Template component', NULL, 'Het component van de template'),
    (911, 'INI_PV_MAY_USE_SYSTEM_MENU', 5, 'Systeemmenu gebruiken?', NULL, 'Mag het systeemmenu gebruikt worden?'),
    (912, 'INI_PV_MAY_USE_PROFIEL_MENU', 5, 'Profielmenu gebruiken?', NULL, 'Mag het profielmenu gebruikt worden?'),
    (913, 'INI_PV_DISPLAY_PROFIEL_TAB', 5, 'Profiel-tabblad weergeven?', NULL, 'Mag het profiel-tabblad na toepassen van deze template zichtbaar zijn?'),
    (914, 'INI_PV_DISPLAY_KAART_TAB', 5, 'Kaart-tabblad weergeven?', NULL, 'Mag het kaart-tabblad na toepassen van deze template zichtbaar zijn?'),
    (915, 'INI_PV_DISPLAY_RAPPORT_TAB', 5, 'Rapport-tabblad weergeven?', NULL, 'Mag het rapport-tabblad na toepassen van deze template zichtbaar zijn?'), -- 1.61 renames INI_PV_DISPLAY_BOORSTAAT_TAB
    (916, 'INI_PV_DISPLAY_ENKELELOCATIE_TAB', 5, 'Enkele locatie-tabblad weergeven?', NULL, 'Mag het enkele locatie-tabblad na toepassen van deze template zichtbaar zijn?'), -- 1.61 renames INI_PV_DISPLAY_DOORSNEDE_TAB
    (917, 'INI_PV_DISPLAY_3D_TAB', 5, '3D-tabblad weergeven?', NULL, 'Mag het 3D-tabblad na toepassen van deze template zichtbaar zijn?'),
    (1000, 'DEF_INTERPRET_KOPPELING', 4, 'Datadefinitie / datainterpretatie koppelingen', NULL, 'De koppelingen tussen datadefinities en datainterpretaties'),
    (1001, 'INTERPRET_RORUDOZ_KOPPELING', 4, 'Datainterpretatie / legenda koppelingen', NULL, 'De koppelingen tussen datainterpretaties en legenda''s');
