-- Data definitions with their data objects, as the central database holds
-- them. The names are those the import templates and the report look up
-- (compared in upper case). A data object's name is the attribute code it
-- gives in the header data; its XPath is read relative to the element the
-- XML template reads: the borehole record (set/pointSurvey) for Boring, the
-- column element for "kolomkop:" and "kolomgroep:" objects, an interval for
-- the others. The XPaths follow the XML that Delvo3 writes with the sample
-- description method (data/methods); depths and heights in metres become
-- millimetres through the XPath itself. The "#UOM" objects and the objects
-- of Monsters and Boorgatmeting are the rows that the upgrade to 1.80 adds;
-- they find no unit in Delvo3's files, which leaves the values as they are.
-- Definitions filled by the GEF and LAS templates have no XPaths. The method
-- gives a filter's component depths below ground level, so the filter's
-- reference level (kolomkop:BPB) is the ground level; the tube top is
-- kolomkop:BKP.

INSERT INTO datadefinitie (datadefinitieID, naam, omschrijving, data_orientatieID, versienr) VALUES
    (1, 'Boring', 'Boorgegevens', 1, 1),
    (2, 'Sbb5 lithologie', 'Lithologie', 1, 1),
    (3, 'Sbb5 lithostratigrafie', 'Lithostratigrafie', 1, 1),
    (4, 'Sbb5 lithostratigrafie 1975', 'Lithostratigrafie 1975', 1, 1),
    (5, 'Boormethode', 'Boormethoden', 1, 1),
    (6, 'Filterstellingen', 'Filters', 1, 1),
    (7, 'Omstorting', 'Omstortingen', 1, 1),
    (8, 'Monsters', 'Monsternamen', 1, 1),
    (9, 'Boorgatmeting', 'Boorgatmetingen', 1, 1),
    (10, 'Sondering', 'Sonderingen', 3, 1),
    (11, 'SDS 3.2 Sonderingcurve', 'Sonderingcurven', 1, 1);

-- Value types: 1 char (codes and numbers), 3 string (free text),
-- 7 kenmerkgroep (a repeated group; its members are named "group.member").
INSERT INTO data_object (data_objectID, datadefinitieID, naam, typeID, omschrijving, xpath) VALUES
    (1, 1, 'BNR', 3, 'Boornummer', 'borehole/identification/text()'),
    (2, 1, 'XCO', 1, 'X-coordinaat', 'round(location/x * 1000)'),
    (3, 1, 'YCO', 1, 'Y-coordinaat', 'round(location/y * 1000)'),
    (4, 1, 'MA', 1, 'Maaiveld', 'round(borehole/surfaceLevel * 1000)'),
    (5, 1, 'OD', 1, 'Einddiepte', 'round(borehole/baseDepth * 1000)'),
    (6, 1, 'BM', 3, 'Boormeester', 'borehole/driller/text()'),
    (7, 1, 'BMT', 1, 'Boormethode', 'borehole/@method'),
    (8, 1, 'OPM', 3, 'Opmerking', 'remark/text()'),
    (9, 1, 'COE', 1, 'Eenheid van de X- en Y-coordinaten', './surveyLocation/coordinates[@projection=''RD2000''][position()=1]/@UoM'),
    (10, 1, 'OD#UOM', 1, 'Eenheid van de onderdiepte toen deze werd ingelezen uit xml file', './borehole/lithoDescr/@layerDepthUoM'),
    (11, 1, 'XCO#UOM', 1, 'Eenheid van het x-coordinaat toen deze werd ingelezen uit xml file', './surveyLocation/coordinates[@originalMeasurement=''JA''][position()=1]/@UoM'),
    (12, 1, 'YCO#UOM', 1, 'Eenheid van het y-coordinaat toen deze werd ingelezen uit xml file', './surveyLocation/coordinates[@originalMeasurement=''JA''][position()=1]/@UoM'),
    (13, 1, 'MA#UOM', 1, 'Eenheid van de maaiveldhoogte toen deze werd ingelezen uit xml file', './surfaceElevation[elevation/@levelValue][position()=1]/elevation/@UoM'),

    (20, 2, 'kolomkop:LBS', 1, 'Soort beschrijving', '@kind'),
    (21, 2, 'kolomkop:BSR', 3, 'Beschrijver', 'describer/text()'),
    (22, 2, 'LDO', 1, 'Onderdiepte', 'round(baseDepth * 1000)'),
    (23, 2, 'LDO#UOM', 1, 'Eenheid van de onderdiepte toen deze werd ingelezen uit xml file', '../@layerDepthUoM'),
    (24, 2, 'GD', 1, 'Grondsoort', 'soilType/text()'),
    (25, 2, 'ZMK', 1, 'Zandmediaanklasse', 'sandMedian/text()'),
    (26, 2, 'KL', 1, 'Kleur', 'colour/text()'),
    (27, 2, 'KA', 1, 'Kalkgehalte', 'lime/text()'),
    (28, 2, 'BIJM', 7, 'Bijmengingen', 'admix'),
    (29, 2, 'BIJM.SRT', 1, 'Bijmenging', '@kind'),
    (30, 2, 'BIJM.MATE', 1, 'Mate van bijmenging', '@degree'),
    (31, 2, 'LAMI', 1, 'Gelaagdheid', 'lamination/text()'),
    (32, 2, 'GEOL', 3, 'Geologische interpretatie', 'interpretation/text()'),
    (33, 2, 'OPM', 3, 'Opmerking', 'remark/text()'),

    (40, 3, 'kolomkop:INTP', 3, 'Interpretatie door', 'interpreter/text()'),
    (41, 3, 'SDO', 1, 'Onderdiepte', 'round(baseDepth * 1000)'),
    (42, 3, 'SDO#UOM', 1, 'Eenheid van de onderdiepte toen deze werd ingelezen uit xml file', '../@layerDepthUoM'),
    (43, 3, 'FORM', 1, 'Formatie', 'unit/text()'),

    (50, 4, 'SDO', 1, 'Onderdiepte', 'round(baseDepth * 1000)'),
    (51, 4, 'FORM', 1, 'Formatie', 'unit/text()'),

    (60, 5, 'LDO', 1, 'Onderdiepte', 'round(baseDepth * 1000)'),
    (61, 5, 'BMT', 1, 'Boormethode', '@method'),

    (70, 6, 'kolomgroep:PBT', 1, 'Buismateriaal', '@tubeMaterial'),
    (71, 6, 'kolomkop:NRB', 1, 'Filternummer', '@nr'),
    (72, 6, 'kolomkop:BPB', 1, 'Referentieniveau van de filterdiepten (maaiveld)', 'round(../../surfaceLevel * 1000)'),
    (73, 6, 'kolomkop:BPB#UOM', 1, 'Eenheid van de bovenkant toen deze werd ingelezen uit xml file', './msmHeight/@UoM'),
    (74, 6, 'BOD', 1, 'Onderkant', 'round(baseDepth * 1000)'),
    (75, 6, 'BOD#UOM', 1, 'Eenheid van de onderkant toen deze werd ingelezen uit xml file', '../@depthUoM'),
    (76, 6, 'CMP', 1, 'Onderdeel', '@kind'),
    (77, 6, 'kolomkop:BKP', 1, 'Bovenkant peilbuis', 'round(referenceLevel * 1000)'),

    (80, 7, 'LDO', 1, 'Onderdiepte', 'round(baseDepth * 1000)'),
    (81, 7, 'LDO#UOM', 1, 'Eenheid van de onderdiepte toen deze werd ingelezen uit xml file', '../@depthUoM'),
    (82, 7, 'MAT', 1, 'Materiaal', '@material'),

    (90, 8, 'BDO', 1, 'Bovendiepte', 'round(topDepth * 1000)'),
    (91, 8, 'BDO#UOM', 1, 'Eenheid van de bovendiepte toen deze werd ingelezen uit xml file', '../@depthUoM'),
    (92, 8, 'LDO', 1, 'Onderdiepte', 'round(baseDepth * 1000)'),
    (93, 8, 'LDO#UOM', 1, 'Eenheid van de onderdiepte toen deze werd ingelezen uit xml file', '../@depthUoM'),
    (94, 8, 'ID', 3, 'Identificatienummer', '@code'),
    (95, 8, 'MTP', 1, 'Soort monster', '@kind'),

    (100, 9, 'GAM(NAT)', 1, 'GAM(NAT)', ''),
    (101, 9, 'SN40', 1, 'SN40', ''),
    (102, 9, 'LN160', 1, 'LN160', ''),
    (103, 9, 'SP', 1, 'SP', ''),
    (104, 9, 'CALIPER', 1, 'CALIPER', ''),
    (105, 9, 'RES', 1, 'RES', ''),
    (106, 9, 'kolomkop:RECB', 3, 'Gemeten door', ''),
    (107, 9, 'kolomkop:DATE', 3, 'Datum meting', ''),
    (108, 9, 'kolomkop:CMP', 3, 'Uitvoerder', ''),
    (109, 9, 'kolomkop:FLD', 3, 'Veld', ''),

    (110, 10, 'BNR', 3, 'Sonderingnummer', ''),
    (111, 10, 'XCO', 1, 'X-coordinaat', ''),
    (112, 10, 'YCO', 1, 'Y-coordinaat', ''),
    (113, 10, 'X_RD_CRD', 1, 'X-coordinaat RD', ''),
    (114, 10, 'Y_RD_CRD', 1, 'Y-coordinaat RD', ''),
    (115, 10, 'X_UTM_CRD', 1, 'X-coordinaat UTM', ''),
    (116, 10, 'Y_UTM_CRD', 1, 'Y-coordinaat UTM', ''),
    (117, 10, 'CS', 1, 'Coordinatenstelsel', ''),
    (118, 10, 'RV', 1, 'Referentievlak', ''),

    (120, 11, 'kolomkop:UNITS', 3, 'Eenheden', ''),
    (121, 11, 'CONUS', 1, 'Conusweerstand', ''),
    (122, 11, 'PLKL', 1, 'Plaatselijke kleef', ''),
    (123, 11, 'WRGT', 1, 'Wrijvingsgetal', ''),
    (124, 11, 'WTR1', 1, 'Waterspanning op de conus', ''),
    (125, 11, 'WTR2', 1, 'Waterspanning achter de conus', ''),
    (126, 11, 'WTR3', 1, 'Waterspanning achter de kleefmantel', ''),
    (127, 11, 'HELLING0', 1, 'Helling', ''),
    (128, 11, 'CORCON', 1, 'Gecorrigeerde conusweerstand', '');

-- Text representations: the text column and the report render a layer's
-- header data with the first template whose condition holds ("%CODE" the
-- value, "%CODE+" with its description in front). A filter's text names no
-- depth: the report prints a filter's depths in its depth column, in metres.
INSERT INTO datarepresentatie (datarepresentatieID, datadefinitieID, naam, omschrijving, versienr) VALUES
    (1, 2, 'Beschrijving', 'Volledige beschrijving van een laag', 1),
    (2, 2, 'Kort', 'Grondsoort en zandmediaan', 1),
    (3, 3, 'Formatie', 'Formatie van een laag', 1),
    (4, 4, 'Formatie', 'Formatie van een laag', 1),
    (5, 6, 'Filter', 'Onderdeel van een peilbuis', 1),
    (6, 7, 'Materiaal', 'Materiaal van de omstorting', 1),
    (7, 8, 'Monster', 'Code en diepten van een monster', 1),
    (8, 5, 'Boormethode', 'Boormethode van een traject', 1);

INSERT INTO data_template (datarepresentatieID, prioriteit, voorwaarde, template) VALUES
    (1, 1, '1', '%GD+ %ZMK+ %KL+ %KA+ %BIJM.SRT+ %BIJM.MATE+ %LAMI+ %GEOL+ %OPM+'),
    (2, 1, '1', '%GD %ZMK'),
    (3, 1, '1', '%FORM+'),
    (4, 1, '1', '%FORM+'),
    (5, 1, '1', '%CMP+'),
    (6, 1, '1', '%MAT+'),
    (7, 1, '1', '%ID+ %BDO+ %LDO+ %MTP+'),
    (8, 1, '1', '%BMT+');
